/*
 * Registers hide under the name that onEnable passes to invoke, and switches the object off when
 * that call comes due.
 */
#include "game/missions/hide_after.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"

namespace game {

void HideAfter::describe(engine::ClassBuilder<HideAfter>& c) {
    c.field("seconds", &HideAfter::seconds).method("hide", &HideAfter::hide);
}

void HideAfter::hide() {
    gameObject().setActive(false);
}

}  // namespace game
