#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace kit {

class VehicleController;

// A map of the town (the minimap, the big map), on an object whose box is the
// map: it moves the icons on it, children centred in its box. `player` stands
// where the player is (or the vehicle he drives) and is turned his way,
// `vehicle` on the mission's vehicle while he is not in it, `objective` where
// Objective::now sends him. An icon for a place beyond the map waits at its edge.
class MapView : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MapView>& c);

    glm::vec2 centre{0.f};  // the world point (x, z) at the map's centre
    float halfSize = 100;   // metres from the centre to the map's edge
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::GameObject> vehicle;
    engine::Handle<engine::GameObject> objective;

    // Where a world point falls on the map, in its reference pixels from its centre.
    glm::vec2 onMap(glm::vec3 world) const;

    void start() override;
    void lateUpdate() override;

private:
    void place(engine::GameObject& icon, glm::vec3 world) const;

    engine::Handle<engine::GameObject> walker_;
    engine::Handle<VehicleController> mine_;
};

}  // namespace kit
