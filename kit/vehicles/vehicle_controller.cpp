#include "kit/vehicles/vehicle_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "kit/heading.hpp"
#include "kit/vehicles/driving.hpp"

namespace kit {

void VehicleController::describe(engine::ClassBuilder<VehicleController>& c) {
    c.field("maxSpeed", &VehicleController::maxSpeed)
        .field("reverseSpeed", &VehicleController::reverseSpeed)
        .field("acceleration", &VehicleController::acceleration)
        .field("brakeDeceleration", &VehicleController::brakeDeceleration)
        .field("turnRate", &VehicleController::turnRate)
        .field("steerEase", &VehicleController::steerEase)
        .field("shiftBoost", &VehicleController::shiftBoost)
        .field("seat", &VehicleController::seat)
        .field("exitPoint", &VehicleController::exitPoint);
}

namespace {

// How fast a vehicle left to itself loses speed, in m/s².
constexpr float kRollingDeceleration = 4;
// A gap between the vehicle's own speed and its body's larger than friction
// makes in a frame: it hit something, or something hit it.
constexpr float kKnockedSlip = 0.5f;
// With the pedal down the wheels turn it even where it cannot roll, nose on a
// wall: at least this share of its full turn.
constexpr float kPushingTurn = 0.5f;
// A vehicle glancing off a wall turns along it at up to this many degrees a
// second, keeping the speed it slides with, when it slides faster than this.
constexpr float kAlignRate = 150;
constexpr float kSliding = 0.5f;

}  // namespace

void VehicleController::awake() {
    body_ = getComponent<engine::Rigidbody>();
}

void VehicleController::update() {
    float dt = static_cast<float>(tree().time().deltaTime());
    engine::Rigidbody* body = body_.get();
    if (dt <= 0 || !body) return;
    Driving& driving = Driving::of(world());
    bool isDriven = driving.vehicle() == this;
    DriveInput input = isDriven ? DriveInput::read(world()) : DriveInput{};

    engine::Transform& t = transform();
    glm::vec3 forward = flat(t.forward());
    if (glm::dot(forward, forward) < 1e-6f) return;  // standing on its nose
    forward = glm::normalize(forward);
    glm::vec3 moving = flat(body->velocity);
    float measured = glm::dot(moving, forward);
    if (std::abs(measured - speed_) > kKnockedSlip) {
        float sliding = glm::length(moving);
        if (sliding > kSliding && sliding < std::abs(speed_)) {
            // Held back at an angle, a wall's glancing blow: it keeps its speed
            // and its nose comes round the way it slides, until it runs along.
            glm::vec3 nose = moving * (speed_ < 0 ? -1.f : 1.f);
            float heading = turnToward(headingOf(forward), headingOf(nose), kAlignRate * dt);
            glm::quat turned = headingRotation(heading - headingOf(forward));
            t.setRotation(turned * t.rotation());
            forward = turned * forward;
        } else {
            speed_ = measured;  // stopped, or shoved
        }
    }

    steer_ += (input.steer - steer_) * easeShare(steerEase, dt);
    speed_ = nextSpeed(input, dt);
    // Turning grows with speed, and reverses with it, as a steered wheel does.
    float speedShare = maxSpeed > 0 ? std::clamp(speed_ / maxSpeed, -1.f, 1.f) : 0.f;
    float pushing = kPushingTurn * std::abs(input.throttle);
    if (std::abs(speedShare) < pushing)
        speedShare = std::copysign(pushing, std::abs(speed_) > kSliding ? speed_ : input.throttle);
    float turn = turnRate * steer_ * speedShare * dt;
    glm::quat turning = headingRotation(turn);
    t.setRotation(turning * t.rotation());
    forward = turning * forward;
    body->velocity = forward * speed_ + glm::vec3(0, body->velocity.y, 0);

    if (isDriven) seatDriver(*driving.driver());
    steered();
}

float VehicleController::nextSpeed(const DriveInput& input, float dt) const {
    float boost = input.shift ? shiftBoost : 1.f;
    if (input.handBrake) return moveToward(speed_, 0, brakeDeceleration * dt);
    if (input.throttle == 0) return moveToward(speed_, 0, kRollingDeceleration * dt);
    float target =
        input.throttle > 0 ? input.throttle * maxSpeed * boost : input.throttle * reverseSpeed;
    float rate = speed_ * target < 0                   ? brakeDeceleration
                 : std::abs(target) > std::abs(speed_) ? acceleration * boost
                                                       : kRollingDeceleration;
    return moveToward(speed_, target, rate * dt);
}

void VehicleController::seatDriver(engine::GameObject& driver) {
    engine::Transform& t = transform();
    driver.transform().setPosition(seat ? seat->transform().position() : t.position());
    driver.transform().setRotation(t.rotation());
}

}  // namespace kit
