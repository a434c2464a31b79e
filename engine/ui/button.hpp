#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/click_list.hpp"

namespace engine {

// Runs its click list when clicked, unless it is inert: switched off itself
// or by an alpha group on it or above it, or in a scene that is being left.
class Button : public Component {
public:
    static void describe(ClassBuilder<Button>& c);

    bool interactable = true;
    ClickList onClick;

    bool isInteractable() const;
    // A click from code, with the pointer's rules: nothing unless active and interactable.
    void click();

    void onPointerClick(const PointerEvent&) override { click(); }
};

}  // namespace engine
