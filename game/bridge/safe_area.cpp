/*
 * Writes both offsets in either orientation, so a call after the screen turns replaces the whole
 * of the earlier inset.
 */
#include "game/bridge/safe_area.hpp"

#include "engine/core/transform.hpp"

namespace game {

void insetBySafeArea(engine::RectTransform& rect, bool portrait, int safeSize) {
    const float s = static_cast<float>(safeSize);
    if (portrait) {
        rect.setOffsetMax({0.f, s});
        rect.setOffsetMin({0.f, 0.f});
    } else {
        rect.setOffsetMax({-s, 0.f});
        rect.setOffsetMin({s, 0.f});
    }
}

}  // namespace game
