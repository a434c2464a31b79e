#include "kit/controls/control_slots.hpp"

#include "engine/core/field_codec.hpp"

namespace kit {

void MissionControls::describe(engine::ClassBuilder<MissionControls>& c) {
    c.field("controlMode", &MissionControls::controlMode)
        .field("getInVehicle", &MissionControls::getInVehicle);
}

}  // namespace kit
