/*
 * Fills a DriveInput from one source per read, the touch slots or the keyboard, never a mix of
 * both.
 */
#include "kit/vehicles/drive_input.hpp"

#include <algorithm>

#include "engine/core/scene_tree.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world_access.hpp"
#include "kit/controls/control_slots.hpp"

namespace kit {

DriveInput DriveInput::read(engine::World& world) {
    const ControlSlots& slots = ControlSlots::of(world);
    // The forward pedal wins while its slot is not 0: 0.5 forward with -1 in the reverse slot
    // gives a throttle of 0.5.
    if (slots.touch()) {
        // The reverse pedal writes a negative amount into its own slot.
        float pedal = slots.accelFwd != 0 ? slots.accelFwd : slots.accelBack;
        return {.throttle = std::clamp(pedal, -1.f, 1.f),
                .steer = std::clamp(slots.steerAmount, -1.f, 1.f),
                .handBrake = slots.brake,
                .shift = slots.shift};
    }
    // Reached only outside touch mode, so keys do nothing while the touch controls are in use.
    const auto& input = treeOf(world).service<engine::Input>();
    return {.throttle = input.getAxis("Vertical"),
            .steer = input.getAxis("Horizontal"),
            .handBrake = input.getKey("Space"),
            .shift = input.getKey("LeftShift")};
}

}  // namespace kit
