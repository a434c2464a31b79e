#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace kit {

// The camera on foot: on the scene's camera object, it orbits behind the
// player, easing round to his heading; the shooting view looks over his
// shoulder with a narrower field of view. Disabled while the player drives.
class PlayerCamera : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PlayerCamera>& c);

    engine::Handle<engine::GameObject> target;  // default: the object tagged "Player"
    float distance = 6;                         // behind the target, metres
    float height = 2.5f;                        // above the target's origin
    float fieldOfView = 60;
    float shootingFieldOfView = 40;
    glm::vec3 shootingOffset{0.6f, 1.6f, -1.6f};  // right, up, ahead in the target's heading
    bool shooting = false;
    float follow = 6;  // per second: how quickly the view comes round behind

    void awake() override;
    void start() override;
    void onEnable() override { snap_ = true; }
    void lateUpdate() override;

private:
    engine::Handle<engine::Camera> camera_;
    float heading_ = 0;
    bool snap_ = true;  // straight behind the target, not eased from an old view
};

}  // namespace kit
