#include "kit/camera/player_camera.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/world/world.hpp"
#include "kit/heading.hpp"

namespace kit {

void PlayerCamera::describe(engine::ClassBuilder<PlayerCamera>& c) {
    c.field("target", &PlayerCamera::target)
        .field("distance", &PlayerCamera::distance)
        .field("height", &PlayerCamera::height)
        .field("fieldOfView", &PlayerCamera::fieldOfView)
        .field("shootingFieldOfView", &PlayerCamera::shootingFieldOfView)
        .field("shootingOffset", &PlayerCamera::shootingOffset)
        .field("shooting", &PlayerCamera::shooting)
        .field("follow", &PlayerCamera::follow);
}

namespace {

constexpr float kLookHeight = 1.2f;  // the orbit looks at the target's chest

}  // namespace

void PlayerCamera::awake() {
    camera_ = getComponent<engine::Camera>();
}

void PlayerCamera::start() {
    if (!target) target = world().findWithTag("Player");
    // The game's native facade, if one is live, runs its in-game page actions. The kit
    // knows the facade only by its class's name.
    engine::GameObject* facade = world().findFirst(
        [](engine::GameObject& o) { return o.getComponent("gameConfigs") != nullptr; });
    if (facade) facade->sendMessage("runActions", "ingamepage 2");
}

void PlayerCamera::lateUpdate() {
    engine::GameObject* followed = target.get();
    if (!followed) return;
    const engine::Transform& body = followed->transform();
    float wanted = headingOf(flat(body.forward()));
    float dt = static_cast<float>(world().time().deltaTime());
    heading_ = snap_ ? wanted : heading_ + turnBetween(heading_, wanted) * easeShare(follow, dt);
    snap_ = false;

    glm::quat facing = headingRotation(heading_);
    glm::vec3 base = body.position();
    engine::Transform& self = transform();
    if (shooting) {
        self.setPosition(base + facing * shootingOffset);
        self.setRotation(facing);
    } else {
        self.setPosition(base + glm::vec3(0, height, 0) - facing * glm::vec3(0, 0, distance));
        self.lookAt(base + glm::vec3(0, kLookHeight, 0));
    }
    if (camera_) camera_->fieldOfView = shooting ? shootingFieldOfView : fieldOfView;
}

}  // namespace kit
