/*
 * Loads the scene held in the component's field when Open is called, then plays the button sound.
 */
#include "game/shell/scene_link.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/world/world_access.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/sounds.hpp"

namespace game {

void SceneLink::describe(engine::ClassBuilder<SceneLink>& c) {
    c.field("scene", &SceneLink::scene).method("Open", &SceneLink::Open);
}

void SceneLink::Open() {
    loadScene(world(), scene);
    playSound(world(), kButtonSound);
}

}  // namespace game
