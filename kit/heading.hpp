#pragma once

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform.hpp"

namespace kit {

// Headings are yaw angles in degrees about +Y: 0 faces +Z, 90 faces +X.

inline float headingOf(const glm::vec3& direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

inline glm::quat headingRotation(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

// The turn from `from` to `to` the short way round, in -180..180.
inline float turnBetween(float from, float to) {
    return std::remainder(to - from, 360.f);
}

// `from` turned toward `to` by at most `maxStep` degrees.
inline float turnToward(float from, float to, float maxStep) {
    float turn = turnBetween(from, to);
    return std::abs(turn) <= maxStep ? to : from + std::copysign(maxStep, turn);
}

inline float moveToward(float value, float target, float maxStep) {
    float gap = target - value;
    return std::abs(gap) <= maxStep ? target : value + std::copysign(maxStep, gap);
}

// The share of what is left that an ease at `rate` per second covers in `dt`
// seconds: the same motion whatever the frame rate.
inline float easeShare(float rate, float dt) {
    return 1.f - std::exp(-rate * dt);
}

inline glm::vec3 flat(const glm::vec3& v) {
    return {v.x, 0.f, v.z};
}

// Turns the object about +Y to face the point across the ground.
inline void faceAcrossGround(engine::Transform& t, const glm::vec3& point) {
    glm::vec3 toward = flat(point - t.position());
    if (glm::length(toward) > 1e-4f) t.setRotation(headingRotation(headingOf(toward)));
}

// Distance across the ground, whatever the heights of the two origins.
inline float groundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(flat(a - b));
}

}  // namespace kit
