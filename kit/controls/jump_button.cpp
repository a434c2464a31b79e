#include "kit/controls/jump_button.hpp"

#include "kit/controls/control_slots.hpp"

namespace kit {

void JumpButton::jump() {
    ControlSlots::of(world()).jump = true;
}

}  // namespace kit
