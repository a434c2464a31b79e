/*
 * A click just raises the shared jump slot, which the character clears when he reads it in touch
 * mode.
 */
#include "kit/controls/jump_button.hpp"

#include "engine/core/field_codec.hpp"
#include "kit/controls/control_slots.hpp"

namespace kit {

void JumpButton::describe(engine::ClassBuilder<JumpButton>& c) {
    c.method("Jump", &JumpButton::jump);
}

void JumpButton::jump() {
    ControlSlots::of(world()).jump = true;
}

}  // namespace kit
