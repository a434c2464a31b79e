#pragma once

namespace engine {
struct RectTransform;
}

namespace game {

// Insets a layout by the host's safe-area size: from the top in portrait (the
// size applied as the host sends it), from both sides in landscape.
void insetBySafeArea(engine::RectTransform& rect, bool portrait, int safeSize);

}  // namespace game
