/*
 * Hands the on-screen buttons, and the MissionControls base with them, to the engine's registry in
 * one call.
 */
#include "kit/controls/register_controls.hpp"

#include "engine/core/class_info.hpp"
#include "kit/controls/axis_button.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/controls/jump_button.hpp"

namespace kit {

void registerControlsComponents() {
    engine::registerComponents<MissionControls, AxisButton, JumpButton>();
}

}  // namespace kit
