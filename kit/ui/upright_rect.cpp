/*
 * Swaps an object's whole rect when the screen changes between wide and upright, keeping the wide
 * one to put back. The check runs on enable and on every lateUpdate, but the rect is written only
 * when the shape has changed.
 */
#include "kit/ui/upright_rect.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/ui/ui_screen.hpp"

namespace kit {

bool screenIsUpright(engine::SceneTree& tree) {
    glm::vec2 screen = tree.service<engine::UiScreen>().size();
    return screen.y > screen.x;
}

void UprightRect::describe(engine::ClassBuilder<UprightRect>& c) {
    c.field("anchorMin", &UprightRect::anchorMin)
        .field("anchorMax", &UprightRect::anchorMax)
        .field("pivot", &UprightRect::pivot)
        .field("position", &UprightRect::position)
        .field("size", &UprightRect::size);
}

void UprightRect::apply() {
    engine::RectTransform* rect = gameObject().rect();
    bool upright = screenIsUpright(tree());
    // Running on while still upright would save the upright box over the wide one.
    if (!rect || upright == upright_) return;
    upright_ = upright;
    // The whole rect is restored, so changes made to it while upright are lost.
    if (!upright) {
        *rect = wide_;
        return;
    }
    // Must come before the writes below, which replace the values it saves.
    wide_ = *rect;
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
}

}  // namespace kit
