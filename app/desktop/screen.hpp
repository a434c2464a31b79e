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

}  // namespace desktop
