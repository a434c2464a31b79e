#pragma once

#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

// A car: the vehicle as it comes.
class CarController : public VehicleController {
public:
    static void describe(engine::ClassBuilder<CarController>& c);
};

}  // namespace kit
