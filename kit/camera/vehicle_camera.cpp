#include "kit/camera/vehicle_camera.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/world/world.hpp"
#include "kit/heading.hpp"

namespace kit {

void VehicleCamera::describe(engine::ClassBuilder<VehicleCamera>& c) {
    c.field("target", &VehicleCamera::target)
        .field("distance", &VehicleCamera::distance)
        .field("height", &VehicleCamera::height)
        .field("fieldOfView", &VehicleCamera::fieldOfView)
        .field("views", &VehicleCamera::views)
        .field("index", &VehicleCamera::index);
}

namespace {

// Where every view looks, in the vehicle's heading: up a little and ahead.
constexpr glm::vec3 kLookAt{0.f, 1.f, 4.f};

}  // namespace

void VehicleCamera::awake() {
    camera_ = getComponent<engine::Camera>();
}

void VehicleCamera::start() {
    // The scene starts on foot; the kit enables this when the player gets in.
    if (!target) setEnabled(false);
}

void VehicleCamera::lateUpdate() {
    engine::GameObject* vehicle = target.get();
    if (!vehicle) return;
    const engine::Transform& body = vehicle->transform();
    glm::quat facing = headingRotation(headingOf(flat(body.forward())));
    glm::vec3 base = body.position();
    transform().setPosition(base + facing * offset());
    transform().lookAt(base + facing * kLookAt);
    if (camera_) camera_->fieldOfView = fieldOfView;
}

glm::vec3 VehicleCamera::offset() const {
    if (index >= 1 && index <= static_cast<int>(views.size()))
        return views[static_cast<std::size_t>(index - 1)];
    return {0.f, height, -distance};
}

}  // namespace kit
