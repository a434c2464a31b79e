/*
 * Compares the stored int with value once, in awake, and switches its own object on or off; a
 * setting changed later has no effect until another awake.
 */
#include "game/missions/shown_while_stored.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"

namespace game {

void ShownWhileStored::describe(engine::ClassBuilder<ShownWhileStored>& c) {
    c.field("key", &ShownWhileStored::key).field("value", &ShownWhileStored::value);
}

void ShownWhileStored::awake() {
    gameObject().setActive(settingsOf(world()).getInt(key, 0) == value);
}

}  // namespace game
