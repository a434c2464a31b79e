#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/click_list.hpp"

namespace engine {

// Wires pointer events to named methods in content, for controls held down
// (a pedal, a steering arrow) rather than clicked.
class EventTrigger : public Component {
public:
    static void describe(ClassBuilder<EventTrigger>& c);

    ClickList pointerDown;
    ClickList pointerUp;
    ClickList pointerEnter;
    ClickList pointerExit;

    void onPointerDown(const PointerEvent&) override { pointerDown.invoke(); }
    void onPointerUp(const PointerEvent&) override { pointerUp.invoke(); }
    void onPointerEnter(const PointerEvent&) override { pointerEnter.invoke(); }
    void onPointerExit(const PointerEvent&) override { pointerExit.invoke(); }
};

}  // namespace engine
