#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// A test button's script for crash reporting: its operation raises an exception.
class ThrowMeAnException : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ThrowMeAnException>& c);

    [[noreturn]] void CrashForMe();
};

}  // namespace game
