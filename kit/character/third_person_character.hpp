#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Animator;
class Camera;
class Collider;
class GameObject;
class Input;
class Rigidbody;
}  // namespace engine

namespace kit {

// The player on foot: on his root object, beside a dynamic Rigidbody with
// frozen rotation and a CapsuleCollider. He walks by the axes relative to
// the camera's heading, turns to face the way he walks, and jumps from the
// ground: on "Space" in simple mode, on the `jump` slot in touch mode. His
// punch (bound to a button) switches his fist colliders on for the one-two's
// length, facing the one he fights.
class ThirdPersonCharacter : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ThirdPersonCharacter>& c);

    float walkSpeed = 4;                       // m/s
    float runSpeed = 7;                        // m/s, while "LeftShift" is held
    float jumpSpeed = 5;                       // m/s upward at take-off
    float turnSpeed = 540;                     // deg/s
    engine::Handle<engine::Collider> boxcol1;  // the fists, normally disabled
    engine::Handle<engine::Collider> boxcol2;
    engine::Handle<engine::GameObject> targ;  // faced by a punch

    // The one-two: the fists count for its length, then UnPunch.
    void Punch();
    void UnPunch();

    void awake() override;
    void update() override;

private:
    bool jumpAsked();
    bool onGround() const;
    float cameraHeading();

    engine::Input* input_ = nullptr;
    engine::Handle<engine::Rigidbody> body_;
    engine::Handle<engine::Camera> camera_;
    float feet_ = 1;    // from the capsule's centre down to its bottom
    float centre_ = 0;  // the capsule's centre above the object's origin
};

}  // namespace kit
