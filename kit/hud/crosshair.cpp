/*
 * Polls the player camera on every update and switches the Image on the same object to match, so
 * the camera needs no knowledge of the mark.
 */
#include "kit/hud/crosshair.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/ui/image.hpp"

namespace kit {

void Crosshair::describe(engine::ClassBuilder<Crosshair>& c) {
    c.field("playerCamera", &Crosshair::playerCamera);
}

void Crosshair::awake() {
    image_ = getComponent<engine::Image>();
}

void Crosshair::start() {
    if (!playerCamera) playerCamera = tree().findObjectOfType<PlayerCamera>(true);
    update();
}

void Crosshair::update() {
    engine::Image* image = image_.get();
    if (!image) return;
    const PlayerCamera* camera = playerCamera.get();
    // A missing camera hides the mark, and so does one switched off while its shooting flag is
    // still set.
    image->setEnabled(camera && camera->shooting && camera->isActiveAndEnabled());
}

}  // namespace kit
