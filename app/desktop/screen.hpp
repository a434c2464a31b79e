#pragma once

#include <glm/glm.hpp>

#include "app/desktop/window.hpp"

namespace desktop {

// A mouse position in window points (origin top left) as a screen point of
// the UI: drawable pixels, origin bottom left.
inline glm::vec2 screenPoint(const Window& window, int x, int y) {
    float scale = window.pixelsPerPoint();
    return {static_cast<float>(x) * scale,
            static_cast<float>(window.drawableSize().y) - static_cast<float>(y) * scale};
}

// A touch's position, as the window's share of each side from its top left,
// as a screen point of the UI.
inline glm::vec2 touchPoint(const Window& window, float x, float y) {
    glm::vec2 size = window.drawableSize();
    return {x * size.x, (1.f - y) * size.y};
}

}  // namespace desktop
