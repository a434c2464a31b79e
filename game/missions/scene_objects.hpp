#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

// Shows or hides a scene object that a field refers to; a scene that left the
// field empty has nothing to change.
inline void show(const engine::Handle<engine::GameObject>& object) {
    if (object) object->setActive(true);
}
inline void hide(const engine::Handle<engine::GameObject>& object) {
    if (object) object->setActive(false);
}

}  // namespace game
