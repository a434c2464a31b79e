#pragma once

#include <optional>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace kit {

// A place a mission sends the player to: an objective's zone, a person, a
// thing to pick up. Of the waypoints active in the scene the one of the
// highest order is the objective now, so a chain follows the mission as its
// objects are shown and hidden (the box, then its destination). One reached
// at the wheel of `vehicle` sends a player who is not driving it to that
// vehicle first.
class Waypoint : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Waypoint>& c);

    int order = 1;
    engine::Handle<engine::GameObject> vehicle;  // none: reached any way

    void onEnable() override;
    void onDisable() override;
};

// Where the player is sent now.
struct Objective {
    glm::vec3 position{0.f};
    bool isVehicle = false;  // the vehicle to take there, not the place itself

    // Nothing when no waypoint is active.
    static std::optional<Objective> now(engine::World& world);
};

// The objective's sign in the world, standing where Objective::now sends the
// player: its pieces glow, so that it shows across the town; its `sign`
// hovers and bobs over the spot. Its children are hidden while there is
// nowhere to go.
class ObjectiveMarker : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ObjectiveMarker>& c);

    engine::Handle<engine::GameObject> sign;
    float hover = 5;        // metres over a place; over a vehicle, this more
    float overVehicle = 2;  // metres
    float bob = 0.5f;       // metres up and down, once a second

    void lateUpdate() override;

private:
    void showPieces(bool shown);

    bool shown_ = true;
    double clock_ = 0;
};

}  // namespace kit
