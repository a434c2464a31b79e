#include "kit/hud/crosshair.hpp"

#include "engine/ui/image.hpp"
#include "engine/world/world.hpp"

namespace kit {

void Crosshair::awake() {
    image_ = getComponent<engine::Image>();
}

void Crosshair::start() {
    if (!playerCamera) playerCamera = world().findObjectOfType<PlayerCamera>(true);
    update();
}

void Crosshair::update() {
    engine::Image* image = image_.get();
    if (!image) return;
    const PlayerCamera* camera = playerCamera.get();
    image->setEnabled(camera && camera->shooting && camera->isActiveAndEnabled());
}

}  // namespace kit
