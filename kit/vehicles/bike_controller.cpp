#include "kit/vehicles/bike_controller.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"

namespace kit {

void BikeController::describe(engine::ClassBuilder<BikeController>& c) {
    c.base<VehicleController>()
        .field("lean", &BikeController::lean)
        .field("leanAngle", &BikeController::leanAngle);
}

void BikeController::start() {
    if (lean) upright_ = lean->transform().localRotation();
}

void BikeController::steered() {
    if (!lean) return;
    // A bike standing still does not lean, however the bars are turned.
    float speedShare = maxSpeed > 0 ? std::min(std::abs(speed()) / maxSpeed, 1.f) : 0.f;
    // Rolling right is a negative turn about the forward axis.
    float roll = -leanAngle * steer() * speedShare;
    lean->transform().setLocalRotation(upright_ *
                                       glm::angleAxis(glm::radians(roll), glm::vec3(0, 0, 1)));
}

}  // namespace kit
