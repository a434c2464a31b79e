/*
 * A press writes the value to the axis and keeps the answer in pressed_. Pointer up, exit and
 * disable all end in release, where the first clears the flag and the others do nothing.
 */
#include "kit/controls/axis_button.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/input/input.hpp"

namespace kit {

void AxisButton::describe(engine::ClassBuilder<AxisButton>& c) {
    c.field("axis", &AxisButton::axis).field("value", &AxisButton::value);
}

void AxisButton::onPointerDown(const engine::PointerEvent&) {
    pressed_ = tree().service<engine::Input>().setAxis(axis, value);
}

void AxisButton::release() {
    if (!pressed_) return;
    pressed_ = false;
    tree().service<engine::Input>().releaseAxis(axis);
}

}  // namespace kit
