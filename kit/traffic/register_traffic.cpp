/*
 * Passes the lane, its cars and the traffic controller to the engine's registry in one call.
 */
#include "kit/traffic/register_traffic.hpp"

#include "engine/core/class_info.hpp"
#include "kit/traffic/traffic_car.hpp"
#include "kit/traffic/traffic_controller.hpp"
#include "kit/traffic/traffic_path.hpp"

namespace kit {

void registerTrafficComponents() {
    engine::registerComponents<TrafficController, TrafficPath, TrafficCar>();
}

}  // namespace kit
