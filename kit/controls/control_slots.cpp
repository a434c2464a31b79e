/*
 * Ties the shared slots to the world: each scene load clears the pedals, steering, shift, brake
 * and jump, but leaves driving, manager and preferredMode as they were.
 */
#include "kit/controls/control_slots.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/world/world.hpp"

namespace kit {

void MissionControls::describe(engine::ClassBuilder<MissionControls>& c) {
    c.field("controlMode", &MissionControls::controlMode)
        .field("getInVehicle", &MissionControls::getInVehicle);
}

ControlSlots::ControlSlots(engine::World& world) {
    world.sceneLoaded.connect([this](engine::Scene&) { release(); });
}

ControlSlots& ControlSlots::of(engine::World& world) {
    return world.service<ControlSlots>();
}

}  // namespace kit
