#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/traffic/traffic_path.hpp"

namespace kit {

// A car of the light traffic: on a root with a kinematic Rigidbody, it
// starts at its path's `startPoint` and drives round the loop at `speed`,
// turning to face the next point. It waits while anything that moves by
// physics (the player, any vehicle, driven or not) is in its lane within
// `safeDistance` in front, or the car ahead on its lane is that close, so it
// never shoves a body along the road.
class TrafficCar : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TrafficCar>& c);

    engine::Handle<TrafficPath> path;
    float speed = 7;  // m/s
    int startPoint = 0;
    float safeDistance = 6;  // metres

    bool waiting() const { return waiting_; }

    void start() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    bool blocked() const;
    bool bodyAhead() const;
    bool ahead(const glm::vec3& position) const;
    void drive(float distance);

    std::size_t next_ = 0;  // the point it drives to
    bool waiting_ = false;
};

}  // namespace kit
