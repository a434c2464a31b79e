/*
 * Finds where the player should go next and floats a marker there. Waypoints add themselves to a
 * list shared through the scene tree when enabled and leave it when disabled; Objective::now picks
 * one from it on each call and keeps no result. The marker asks every frame, so it follows a
 * moving vehicle or a change of waypoint by itself.
 */
#include "kit/hud/objective.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

namespace {

// The waypoints active now, in the order they came.
struct Waypoints {
    std::vector<engine::Handle<Waypoint>> active;
};

}  // namespace

void Waypoint::describe(engine::ClassBuilder<Waypoint>& c) {
    c.field("order", &Waypoint::order).field("vehicle", &Waypoint::vehicle);
}

void Waypoint::onEnable() {
    tree().service<Waypoints>().active.emplace_back(this);
}

void Waypoint::onDisable() {
    // Empty handles are swept out along with this waypoint.
    std::erase_if(tree().service<Waypoints>().active,
                  [this](const engine::Handle<Waypoint>& w) { return !w || w.get() == this; });
}

std::optional<Objective> Objective::now(engine::World& world) {
    const Waypoint* current = nullptr;
    // The highest order wins, and the strict comparison gives a tie to the one enabled first: of
    // orders 2, 5 and 5, the first 5 is taken.
    for (const auto& waypoint : treeOf(world).service<Waypoints>().active)
        if (waypoint && (!current || waypoint->order > current->order)) current = waypoint.get();
    if (!current) return std::nullopt;
    const engine::GameObject* needed = current->vehicle.get();
    const VehicleController* driven = Driving::of(world).vehicle();
    // Until he drives the very vehicle the waypoint needs, the objective is that vehicle; being in
    // another one does not count.
    if (needed && (!driven || &driven->gameObject() != needed))
        return Objective{needed->transform().position(), true};
    return Objective{current->transform().position(), false};
}

void ObjectiveMarker::describe(engine::ClassBuilder<ObjectiveMarker>& c) {
    c.field("sign", &ObjectiveMarker::sign)
        .field("hover", &ObjectiveMarker::hover)
        .field("overVehicle", &ObjectiveMarker::overVehicle)
        .field("bob", &ObjectiveMarker::bob);
}

void ObjectiveMarker::lateUpdate() {
    std::optional<Objective> objective = Objective::now(world());
    showPieces(objective.has_value());
    if (!objective) return;
    // The marker's root stays at world height 0 whatever the target's height; only the sign is
    // raised.
    transform().setPosition({objective->position.x, 0.f, objective->position.z});
    clock_ += tree().time().deltaTime();
    if (engine::GameObject* hovering = sign.get()) {
        // The sine runs one cycle a second: with hover 2 and bob 0.5 the sign is at 2.5 after 0.25
        // s and at 1.5 after 0.75 s.
        float height = hover + (objective->isVehicle ? overVehicle : 0.f) +
                       bob * float(std::sin(2 * std::numbers::pi * clock_));
        hovering->transform().setLocalPosition({0.f, height, 0.f});
    }
}

// Switches the children rather than the marker's own object, so lateUpdate keeps running and can
// show them again.
void ObjectiveMarker::showPieces(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    for (const auto& child : gameObject().children()) child->setActive(shown);
}

}  // namespace kit
