/*
 * Exposes the vehicle camera handle to content and does no work per frame.
 */
#include "kit/traffic/traffic_controller.hpp"

#include "engine/core/field_codec.hpp"

namespace kit {

void TrafficController::describe(engine::ClassBuilder<TrafficController>& c) {
    c.field("vehicleCamera", &TrafficController::vehicleCamera);
}

}  // namespace kit
