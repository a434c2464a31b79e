/*
 * Adds no fields of its own: content sets those of VehicleController.
 */
#include "kit/vehicles/car_controller.hpp"

#include "engine/core/field_codec.hpp"

namespace kit {

void CarController::describe(engine::ClassBuilder<CarController>& c) {
    c.base<VehicleController>();
}

}  // namespace kit
