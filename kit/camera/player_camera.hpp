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

// The camera on foot: on the scene's camera object, it orbits the player where
// the view was turned (the input's look: the mouse, a drag, a stick), not where
// he faces, so that he walks and strafes across the view without the view
// chasing him; walls and vehicles pull it in rather than stand in its way. The
// shooting view looks over his shoulder the way the view faces, with a narrower
// field of view. Disabled while the player drives; it comes back behind him.
class PlayerCamera : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PlayerCamera>& c);

    engine::Handle<engine::GameObject> target;  // default: the object tagged "Player"
    float distance = 6;                         // behind the target, metres
    float height = 2.5f;                        // above the target's origin
    float fieldOfView = 60;
    float shootingFieldOfView = 40;
    glm::vec3 shootingOffset{0.6f, 1.6f, -1.6f};  // right, up, ahead in the view's heading
    bool shooting = false;
    float lowestPitch = -10;  // degrees the view may be turned down from its rest, and up
    float highestPitch = 55;

    // The view's heading: the way walking ahead goes.
    float heading() const { return heading_; }
    // Into or out of the shooting view, placed at once so that a shot fired
    // in the same frame goes where the view now looks.
    void setShooting(bool on);
    // The shooting view looks level again, the way the player faces: its look
    // point back where it starts.
    void resetShootingView() { pitch_ = 0; }

    void awake() override;
    void start() override;
    void onEnable() override { snap_ = true; }
    void lateUpdate() override;

private:
    void place(const engine::GameObject& followed);

    engine::Handle<engine::Camera> camera_;
    float heading_ = 0;
    float pitch_ = 0;   // above the rest pitch that `height` and `distance` give
    bool snap_ = true;  // straight behind the target, not where an old view was
};

}  // namespace kit
