#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace kit {

// The jump button of the on-screen controls; its click wiring calls "Jump".
class JumpButton : public engine::Component {
public:
    static void describe(engine::ClassBuilder<JumpButton>& c);

    // Asks the character for one jump.
    void jump();
};

}  // namespace kit
