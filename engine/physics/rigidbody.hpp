#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

struct BodyRecord;

enum class ForceMode {
    Force,          // newtons, over this frame's time
    Acceleration,   // m/s², over this frame's time, whatever the mass
    Impulse,        // newton-seconds, at once
    VelocityChange  // m/s, at once, whatever the mass
};

// Makes its object, and the colliders on it and below it, one moving body.
// A dynamic body falls and is pushed; a kinematic one goes where code puts
// its object and pushes dynamic bodies out of the way. The physics step
// writes the motion back to the object and to `velocity`; code may set
// `velocity` or move the object between steps. One Rigidbody per object.
class Rigidbody : public Component {
public:
    static void describe(ClassBuilder<Rigidbody>& c);
    ~Rigidbody() override;

    float mass = 1.f;           // kg
    float drag = 0.f;           // per second: the share of speed lost is about drag * dt
    float angularDrag = 0.05f;  // the same for spin
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    glm::vec3 velocity{0.f};         // m/s, world space
    glm::vec3 angularVelocity{0.f};  // rad/s, world space

    // Through the centre of mass, which is the object's origin. A kinematic
    // body takes no forces.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    void onEnable() override;
    void onDisable() override;

private:
    friend class BulletScene;
    BodyRecord* record_ = nullptr;  // set while it takes part
};

}  // namespace engine
