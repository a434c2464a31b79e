#pragma once

#include <string_view>

#include <glm/glm.hpp>

#include "engine/ui/layout.hpp"
#include "engine/ui/text.hpp"

namespace desktop {

// Flat 2D drawing over the frame, in window pixels with the origin at the bottom
// left (as the engine's screen rectangles), for what the front end draws itself:
// the development host's overlays.
class Painter {
public:
    virtual ~Painter() = default;

    virtual glm::vec2 screenSize() const = 0;
    virtual void fillRect(const engine::UiRect& rect, glm::vec4 color) = 0;
    // Words wrapped to the box's width, placed in it by `alignment`.
    virtual void drawText(std::string_view text, const engine::UiRect& box, float pixelSize,
                          glm::vec4 color, engine::TextAlignment alignment) = 0;
};

}  // namespace desktop
