#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/click_list.hpp"

namespace game {

// Raw press, release and hover events for on-screen controls, wired in content.
class GameButton : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GameButton>& c);

    engine::ClickList pointerDown, pointerUp, pointerEnter;

    void onPointerDown(const engine::PointerEvent&) override { pointerDown.invoke(); }
    void onPointerUp(const engine::PointerEvent&) override { pointerUp.invoke(); }
    void onPointerEnter(const engine::PointerEvent&) override { pointerEnter.invoke(); }
};

}  // namespace game
