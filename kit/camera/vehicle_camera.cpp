#include "kit/camera/vehicle_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"
#include "kit/camera/clear_view.hpp"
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
// Half a car's body: the chase view's distance and height are for this.
constexpr glm::vec3 kHalfCar{1.f, 0.75f, 2.2f};
// How quickly a view swung round by the look comes back behind, per second.
constexpr float kOrbitReturn = 1.5f;

}  // namespace

void VehicleCamera::awake() {
    camera_ = getComponent<engine::Camera>();
}

void VehicleCamera::start() {
    // The scene starts on foot; the kit enables this when the player gets in.
    if (!target) setEnabled(false);
}

bool VehicleCamera::chasing() const {
    return index < 1 || index > static_cast<int>(views.size());
}

glm::vec3 VehicleCamera::beyondACar(const engine::GameObject& vehicle) const {
    auto* body = vehicle.getComponent<engine::BoxCollider>();
    if (!body) return glm::vec3(0.f);
    glm::vec3 half = 0.5f * body->size() * vehicle.transform().lossyScale();
    return glm::max(half - kHalfCar, glm::vec3(0.f));
}

void VehicleCamera::lateUpdate() {
    engine::GameObject* vehicle = target.get();
    if (!vehicle) return;
    const engine::Transform& body = vehicle->transform();
    float dt = static_cast<float>(tree().time().deltaTime());
    float look = tree().service<engine::Input>().look().x;
    orbit_ = look != 0 ? std::remainder(orbit_ + look, 360.f)
                       : orbit_ * (1.f - easeShare(kOrbitReturn, dt));

    float heading = headingOf(flat(body.forward()));
    glm::quat facing = headingRotation(heading);
    glm::vec3 base = body.position();
    if (chasing()) {
        glm::vec3 extra = beyondACar(*vehicle);
        glm::vec3 behind{0.f, height + 2 * extra.y, -distance - extra.z};
        glm::vec3 wanted = base + headingRotation(heading + orbit_) * behind;
        glm::vec3 pivot = base + glm::vec3(0.f, kLookAt.y + extra.y, 0.f);
        transform().setPosition(clearView(world(), pivot, wanted, vehicle));
        transform().lookAt(base + facing * (kLookAt + glm::vec3(0.f, extra.y, extra.z)));
    } else {
        transform().setPosition(base + facing * views[static_cast<std::size_t>(index - 1)]);
        transform().lookAt(base + facing * kLookAt);
    }
    if (camera_) camera_->fieldOfView = fieldOfView;
}

}  // namespace kit
