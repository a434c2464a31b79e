/*
 * Registers the three click lists under the names of the pointer events that invoke them.
 */
#include "game/shell/game_button.hpp"

#include "engine/core/field_codec.hpp"

namespace game {

void GameButton::describe(engine::ClassBuilder<GameButton>& c) {
    c.field("onPointerDown", &GameButton::pointerDown)
        .field("onPointerUp", &GameButton::pointerUp)
        .field("onPointerEnter", &GameButton::pointerEnter);
}

}  // namespace game
