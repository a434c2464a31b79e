#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

// Walks its object to a destination on game time: straight across the XZ plane
// (the city is flat and open), turning about Y to face the way it goes. Height
// is left to whoever sets it.
class NavAgent : public Component {
public:
    static void describe(ClassBuilder<NavAgent>& c);

    float speed = 3.5f;          // units per second
    float angularSpeed = 120;    // degrees per second
    float stoppingDistance = 0;  // arrives this close to the destination
    bool isStopped = false;      // holds the agent without forgetting its path

    void setDestination(const glm::vec3& destination);
    const glm::vec3& destination() const { return destination_; }
    // Forgets the destination; the agent stands.
    void resetPath();
    bool hasPath() const { return hasPath_; }
    // Distance left on the XZ plane; 0 without a path.
    float remainingDistance() const;
    // Units per second moved in the last frame.
    const glm::vec3& velocity() const { return velocity_; }
    // Moves the object there at once, dropping its path.
    void warp(const glm::vec3& position);

    void update() override;

private:
    glm::vec3 toDestination() const;
    void turnToward(const glm::vec3& direction, float dt);

    glm::vec3 destination_{0.f};
    glm::vec3 velocity_{0.f};
    bool hasPath_ = false;
};

}  // namespace engine
