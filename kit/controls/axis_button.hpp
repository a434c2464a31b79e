#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace kit {

// An on-screen button that holds an input axis while it is pressed: the
// on-foot touch controls feed the same axes as the keyboard.
class AxisButton : public engine::Component {
public:
    static void describe(engine::ClassBuilder<AxisButton>& c);

    std::string axis = "Vertical";  // or "Horizontal"
    float value = 1;

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override { release(); }
    void onPointerExit(const engine::PointerEvent&) override { release(); }
    void onDisable() override { release(); }

private:
    void release();
    // Only the button that set the axis lets it go, so sliding over a
    // neighbour does not cancel a press.
    bool pressed_ = false;
};

}  // namespace kit
