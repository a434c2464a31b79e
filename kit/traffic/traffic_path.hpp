#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace kit {

class TrafficCar;

// A lane: a closed loop of world positions, and the traffic cars on it, so
// that each can keep its distance from the one ahead without a search.
class TrafficPath : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TrafficPath>& c);

    std::vector<glm::vec3> points;

    void join(TrafficCar& car);
    void leave(TrafficCar& car);
    const std::vector<engine::Handle<TrafficCar>>& cars() const { return cars_; }

private:
    std::vector<engine::Handle<TrafficCar>> cars_;
};

}  // namespace kit
