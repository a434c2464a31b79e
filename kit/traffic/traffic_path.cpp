/*
 * Keeps the list of cars on a lane, which the cars themselves enter and leave as they are enabled
 * and disabled.
 */
#include "kit/traffic/traffic_path.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "kit/traffic/traffic_car.hpp"

namespace kit {

void TrafficPath::describe(engine::ClassBuilder<TrafficPath>& c) {
    c.field("points", &TrafficPath::points);
}

void TrafficPath::join(TrafficCar& car) {
    // A car joins from both onEnable and start, so it must not be listed twice.
    if (std::find(cars_.begin(), cars_.end(), &car) == cars_.end()) cars_.emplace_back(&car);
}

void TrafficPath::leave(TrafficCar& car) {
    // Handles whose car is gone are dropped in the same pass.
    std::erase_if(cars_, [&car](const auto& c) { return !c || c.get() == &car; });
}

}  // namespace kit
