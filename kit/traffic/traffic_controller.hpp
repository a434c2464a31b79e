#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/camera/vehicle_camera.hpp"

namespace kit {

// The kit's controller in a scene ("TrafficController"): the mission
// controller takes the vehicle camera from it, and the traffic cars learn
// from it where the player is.
class TrafficController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TrafficController>& c) {
        c.field("vehicleCamera", &TrafficController::vehicleCamera);
    }

    engine::Handle<VehicleCamera> vehicleCamera;

    void start() override;
    // What traffic gives way to: the vehicle the player drives, else the
    // player on foot; null without a player.
    engine::GameObject* player() const;

private:
    engine::Handle<engine::GameObject> player_;
};

}  // namespace kit
