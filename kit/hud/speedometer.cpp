/*
 * Looks up the Text once in awake and rewrites its string on every update from the vehicle that
 * Driving reports.
 */
#include "kit/hud/speedometer.hpp"

#include <cmath>
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/ui/text.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

void Speedometer::describe(engine::ClassBuilder<Speedometer>&) {}

void Speedometer::awake() {
    text_ = getComponent<engine::Text>();
}

void Speedometer::update() {
    engine::Text* text = text_.get();
    if (!text) return;
    const VehicleController* vehicle = Driving::of(world()).vehicle();
    // The sign is dropped, so backing up reads as a positive figure; with no vehicle driven it is
    // 0.
    float metresPerSecond = vehicle ? std::abs(vehicle->speed()) : 0.f;
    // Times 3.6 turns m/s into km/h, rounded to a whole number: 10 m/s shows 36.
    text->text = std::to_string(std::lround(metresPerSecond * 3.6f));
}

}  // namespace kit
