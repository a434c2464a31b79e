#include "kit/camera/player_camera.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "kit/camera/clear_view.hpp"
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
        .field("lowestPitch", &PlayerCamera::lowestPitch)
        .field("highestPitch", &PlayerCamera::highestPitch);
}

namespace {

constexpr float kLookHeight = 1.2f;  // the orbit looks at the target's chest
constexpr float kAboveFeet = 0.3f;   // the camera never goes lower over his feet
// With less room than this share of its distance the view tries these steps higher.
constexpr float kRoomEnough = 0.6f;
constexpr float kLifts[] = {0.f, 20.f, 40.f};

}  // namespace

void PlayerCamera::awake() {
    camera_ = getComponent<engine::Camera>();
}

void PlayerCamera::start() {
    if (!target) target = tree().findWithTag("Player");
    // The game's native facade, if one is live, runs its in-game page actions. The kit
    // knows the facade only by its class's name.
    engine::GameObject* facade = tree().findFirst(
        [](engine::GameObject& o) { return o.getComponent("gameConfigs") != nullptr; });
    if (facade) facade->sendMessage("runActions", "ingamepage 2");
}

void PlayerCamera::lateUpdate() {
    engine::GameObject* followed = target.get();
    if (!followed) return;
    const engine::Transform& body = followed->transform();
    if (snap_) {
        heading_ = headingOf(flat(body.forward()));
        pitch_ = 0;
        snap_ = false;
    }
    glm::vec2 look = tree().service<engine::Input>().look();
    heading_ = std::remainder(heading_ + look.x, 360.f);
    pitch_ = std::clamp(pitch_ - look.y, lowestPitch, highestPitch);
    place(*followed);
}

void PlayerCamera::setShooting(bool on) {
    shooting = on;
    if (const engine::GameObject* followed = target.get(); followed && !snap_) place(*followed);
}

void PlayerCamera::place(const engine::GameObject& followed) {
    const engine::Transform& body = followed.transform();
    glm::quat facing = headingRotation(heading_);
    glm::vec3 base = body.position();
    engine::Transform& self = transform();
    if (shooting) {
        // Aimed by the look: turned down (a positive pitch) or up over the shoulder.
        self.setPosition(base + facing * shootingOffset);
        self.setRotation(facing * glm::angleAxis(glm::radians(pitch_), glm::vec3(1, 0, 0)));
    } else {
        // The rest view is `height` over him and `distance` behind; looking up
        // or down swings it about his chest at the same distance.
        glm::vec3 pivot = base + glm::vec3(0, kLookHeight, 0);
        float rest = std::atan2(height - kLookHeight, distance);
        float reach = std::hypot(height - kLookHeight, distance);
        // Hemmed in by a wall, it rises to look over it rather than stand at his back.
        glm::vec3 best = pivot;
        for (float lift : kLifts) {
            float pitch = rest + glm::radians(std::min(pitch_ + lift, highestPitch));
            glm::vec3 offset(0.f, reach * std::sin(pitch), -reach * std::cos(pitch));
            glm::vec3 wanted = pivot + facing * offset;
            wanted.y = std::max(wanted.y, base.y + kAboveFeet);
            glm::vec3 clear = clearView(world(), pivot, wanted, &followed);
            if (glm::distance(clear, pivot) > glm::distance(best, pivot)) best = clear;
            if (glm::distance(clear, pivot) >= kRoomEnough * reach) break;
        }
        self.setPosition(best);
        self.lookAt(pivot);
    }
    if (camera_) camera_->fieldOfView = shooting ? shootingFieldOfView : fieldOfView;
}

}  // namespace kit
