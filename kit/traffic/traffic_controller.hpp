#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/camera/vehicle_camera.hpp"

namespace kit {

// The kit's controller in a scene ("TrafficController"): the mission
// controller takes the vehicle camera from it.
class TrafficController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TrafficController>& c);

    engine::Handle<VehicleCamera> vehicleCamera;
};

}  // namespace kit
