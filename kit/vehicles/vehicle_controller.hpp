#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/vehicles/drive_input.hpp"

namespace engine {
class Rigidbody;
}  // namespace engine

namespace kit {

// What cars and bikes share: on a vehicle's root object, beside a dynamic
// Rigidbody with frozen rotation, it drives the body as the seated player
// asks. It keeps its own forward speed and perfect grip; the body's
// velocity only overrules the speed when something pushed or stopped it.
class VehicleController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<VehicleController>& c);

    float maxSpeed = 16;                           // m/s
    float reverseSpeed = 6;                        // m/s
    float acceleration = 7;                        // m/s²
    float brakeDeceleration = 18;                  // m/s², hand brake and pedal against the motion
    float turnRate = 60;                           // deg/s at full steer and full speed
    float steerEase = 5;                           // per second
    float shiftBoost = 1.3f;                       // top speed and acceleration while shift is held
    engine::Handle<engine::GameObject> seat;       // where the driver sits
    engine::Handle<engine::GameObject> exitPoint;  // where the driver steps out

    // Signed: below 0 it backs up.
    float speed() const { return speed_; }
    float steer() const { return steer_; }

    void awake() override;
    void update() override;

protected:
    VehicleController() = default;  // only as a car or a bike
    // After each move: a vehicle shows its steering its own way.
    virtual void steered() {}

private:
    float nextSpeed(const DriveInput& input, float dt) const;
    void seatDriver(engine::GameObject& driver);

    engine::Handle<engine::Rigidbody> body_;
    float speed_ = 0;
    float steer_ = 0;
};

}  // namespace kit
