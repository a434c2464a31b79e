#include "kit/traffic/traffic_car.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "kit/heading.hpp"

namespace kit {

void TrafficCar::describe(engine::ClassBuilder<TrafficCar>& c) {
    c.field("path", &TrafficCar::path)
        .field("speed", &TrafficCar::speed)
        .field("startPoint", &TrafficCar::startPoint)
        .field("safeDistance", &TrafficCar::safeDistance);
}

namespace {

constexpr float kTurnRate = 180;       // deg/s round a corner
constexpr float kLaneHalfWidth = 2.f;  // what stands further to the side is not in the way
// The space ahead that must be free, over the road and up to a bus's roof,
// measured from the car's centre, which rides over the road.
constexpr float kClearanceBelow = 0.4f;
constexpr float kClearanceAbove = 2.6f;

}  // namespace

void TrafficCar::start() {
    if (!path || path->points.empty()) return;
    path->join(*this);
    const auto& points = path->points;
    std::size_t first = static_cast<std::size_t>(std::max(startPoint, 0)) % points.size();
    next_ = (first + 1) % points.size();
    transform().setPosition(points[first]);
    glm::vec3 lane = flat(points[next_] - points[first]);
    if (glm::dot(lane, lane) > 1e-6f) transform().setRotation(headingRotation(headingOf(lane)));
}

void TrafficCar::onEnable() {
    if (path) path->join(*this);
}

void TrafficCar::onDisable() {
    if (path) path->leave(*this);
}

void TrafficCar::update() {
    if (!path || path->points.size() < 2) return;
    waiting_ = blocked();
    if (!waiting_) drive(speed * static_cast<float>(tree().time().deltaTime()));
}

void TrafficCar::drive(float distance) {
    const auto& points = path->points;
    engine::Transform& t = transform();
    glm::vec3 at = t.position();
    // At most once round the loop, so a loop of points in one place ends the walk.
    for (std::size_t turns = 0; distance > 0 && turns < points.size(); ++turns) {
        glm::vec3 gap = points[next_] - at;
        float length = glm::length(gap);
        if (length > distance) {
            at += gap * (distance / length);
            break;
        }
        at = points[next_];
        distance -= length;
        next_ = (next_ + 1) % points.size();
    }
    t.setPosition(at);
    glm::vec3 lane = flat(points[next_] - at);
    if (glm::dot(lane, lane) < 1e-6f) return;
    float dt = static_cast<float>(tree().time().deltaTime());
    float heading = turnToward(headingOf(flat(t.forward())), headingOf(lane), kTurnRate * dt);
    t.setRotation(headingRotation(heading));
}

bool TrafficCar::blocked() const {
    for (const auto& car : path->cars())
        if (car && car.get() != this && ahead(car->transform().position())) return true;
    return bodyAhead();
}

// Whatever moves by physics (a car, driven or left empty, a bike, a person)
// counts by its solid, not its centre: a bus turned across the lane stops
// the traffic as well as one that drives along it.
bool TrafficCar::bodyAhead() const {
    const engine::Transform& t = transform();
    glm::vec3 forward = flat(t.forward());
    if (glm::dot(forward, forward) < 1e-6f) return false;
    forward = glm::normalize(forward);
    float height = kClearanceBelow + kClearanceAbove;
    glm::vec3 centre = t.position() + forward * (safeDistance * 0.5f) +
                       glm::vec3(0.f, (kClearanceAbove - kClearanceBelow) * 0.5f, 0.f);
    glm::vec3 halfExtents(kLaneHalfWidth, height * 0.5f, safeDistance * 0.5f);
    return !physicsOf(world())
                .overlapBoxBodies(centre, halfExtents, headingRotation(headingOf(forward)))
                .empty();
}

bool TrafficCar::ahead(const glm::vec3& position) const {
    const engine::Transform& t = transform();
    glm::vec3 gap = flat(position - t.position());
    float along = glm::dot(gap, flat(t.forward()));
    float aside = glm::dot(gap, flat(t.right()));
    return along > 0 && glm::dot(gap, gap) <= safeDistance * safeDistance &&
           std::abs(aside) < kLaneHalfWidth;
}

}  // namespace kit
