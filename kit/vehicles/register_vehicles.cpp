/*
 * Registers the car, the bike and the get-in zone; VehicleController, a base with a protected
 * constructor, is not listed.
 */
#include "kit/vehicles/register_vehicles.hpp"

#include "engine/core/class_info.hpp"
#include "kit/vehicles/bike_controller.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "kit/vehicles/get_in_zone.hpp"

namespace kit {

void registerVehicleComponents() {
    engine::registerComponents<CarController, BikeController, GetInZone>();
}

}  // namespace kit
