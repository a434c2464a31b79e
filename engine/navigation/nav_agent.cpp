/*
 * Steers an agent toward a destination, one step per update. Setting a destination only stores it
 * and raises the path flag; update then moves and turns the object until arrival lowers the flag.
 * Velocity is cleared first in each update, so a frame that returns early reports none.
 */
#include "engine/navigation/nav_agent.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/transform.hpp"
#include "engine/time/time.hpp"

namespace engine {

void NavAgent::describe(ClassBuilder<NavAgent>& c) {
    c.field("speed", &NavAgent::speed)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("isStopped", &NavAgent::isStopped)
        .method("ResetPath", &NavAgent::resetPath);
}

void NavAgent::setDestination(const glm::vec3& destination) {
    destination_ = destination;
    hasPath_ = true;
}

void NavAgent::resetPath() {
    hasPath_ = false;
    velocity_ = glm::vec3(0.f);
}

void NavAgent::warp(const glm::vec3& position) {
    transform().setPosition(position);
    resetPath();
}

glm::vec3 NavAgent::toDestination() const {
    glm::vec3 offset = destination_ - transform().position();
    offset.y = 0;
    return offset;
}

float NavAgent::remainingDistance() const {
    return hasPath_ ? glm::length(toDestination()) : 0.f;
}

void NavAgent::turnToward(const glm::vec3& direction, float dt) {
    glm::vec3 facing = transform().forward();
    float current = std::atan2(facing.x, facing.z);
    float wanted = std::atan2(direction.x, direction.z);
    // Takes the shorter way round: from 170 to -170 degrees the difference is -340, which becomes
    // 20.
    float turn = std::remainder(wanted - current, glm::two_pi<float>());
    float most = glm::radians(angularSpeed) * dt;
    float yaw = current + std::clamp(turn, -most, most);
    // Built from yaw alone, so any pitch or roll the object had is dropped.
    transform().setRotation(glm::angleAxis(yaw, glm::vec3(0, 1, 0)));
}

void NavAgent::update() {
    velocity_ = glm::vec3(0.f);
    float dt = float(tree().time().deltaTime());
    if (!hasPath_ || isStopped || dt <= 0) return;

    glm::vec3 offset = toDestination();
    float distance = glm::length(offset);
    float left = distance - std::max(stoppingDistance, 0.f);  // below 0 it would never arrive
    // Also keeps a zero distance from reaching the division below.
    if (left <= 0) {
        hasPath_ = false;
        return;
    }
    glm::vec3 direction = offset / distance;
    // Capped so as not to overshoot: at speed 3.5 and dt 0.1 a full step is 0.35, but with 0.2
    // left it is 0.2 and the velocity 2.
    float step = std::min(speed * dt, left);
    transform().setPosition(transform().position() + direction * step);
    velocity_ = direction * (step / dt);
    turnToward(direction, dt);
    // A capped step has arrived, so the path ends in this same frame.
    if (step >= left) hasPath_ = false;
}

}  // namespace engine
