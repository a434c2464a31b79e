#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/layout.hpp"

namespace desktop {

// What a development-host dialog holds, which decides its size.
struct DialogShape {
    bool tall = false;      // a page of text
    bool progress = false;  // a status line and a bar above the buttons
    std::size_t buttons = 1;
};

// Where a dialog's parts fall in a window (pixels, origin bottom left). Drawing
// and pressing both read it, so a press lands on the button that is drawn.
struct DialogLayout {
    engine::UiRect card;
    engine::UiRect title;
    engine::UiRect body;
    engine::UiRect status;                // empty without progress
    engine::UiRect bar;                   // empty without progress
    std::vector<engine::UiRect> buttons;  // left to right
    float titleSize = 0;                  // text pixel sizes, from the window height
    float textSize = 0;
};

DialogLayout layoutDialog(const DialogShape& shape, glm::vec2 window);

// The index of the button under `point`, if any.
std::optional<std::size_t> buttonAt(const DialogLayout& layout, glm::vec2 point);

}  // namespace desktop
