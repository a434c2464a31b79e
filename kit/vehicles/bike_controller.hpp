#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

// A bike: turns quicker than a car and leans its visual into the turn.
class BikeController : public VehicleController {
public:
    static void describe(engine::ClassBuilder<BikeController>& c);

    BikeController() { turnRate = 90; }

    engine::Handle<engine::GameObject> lean;  // the visual that leans
    float leanAngle = 20;                     // degrees at full steer and full speed

    void start() override;

protected:
    void steered() override;

private:
    glm::quat upright_{1.f, 0.f, 0.f, 0.f};  // the lean visual's own rotation
};

}  // namespace kit
