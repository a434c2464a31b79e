/*
 * Turns drags and wheel turns into a normalized position and places the content by it. Both inputs
 * go through moveBy, which works in the content's own pixels, and end in place, the one spot that
 * writes the content's rect. Pointer movement and the window's size come in canvas pixels, so
 * canvasPerLocal converts between the two.
 */
#include "kit/ui/scroll_view.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"

namespace kit {

void ScrollView::describe(engine::ClassBuilder<ScrollView>& c) {
    c.field("content", &ScrollView::content)
        .field("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition)
        .field("wheelStep", &ScrollView::wheelStep);
}

void ScrollView::setVerticalNormalizedPosition(float position) {
    verticalNormalizedPosition = std::clamp(position, 0.f, 1.f);
    place();
}

// The scale between the content's own pixels and the canvas's (a panel's pop).
float ScrollView::canvasPerLocal() const {
    // Content 800 high that covers 400 on the canvas gives 0.5. Without a usable height the answer
    // is 1, so callers can divide by it.
    engine::GameObject* inside = content.get();
    if (!inside || !inside->rect() || inside->rect()->sizeDelta.y <= 0.f) return 1.f;
    auto box = engine::canvasRect(*inside);
    return box && box->size().y > 0.f ? box->size().y / inside->rect()->sizeDelta.y : 1.f;
}

float ScrollView::scrollRange() const {
    engine::GameObject* inside = content.get();
    auto window = engine::canvasRect(gameObject());
    if (!inside || !inside->rect() || !window) return 0.f;
    // A window 200 high on the canvas at a scale of 0.5 shows 400 of the content's pixels, so
    // content 800 high has 400 to move. Content shorter than the window has 0.
    return std::max(0.f, inside->rect()->sizeDelta.y - window->size().y / canvasPerLocal());
}

void ScrollView::onPointerDrag(const engine::PointerEvent& event) {
    moveBy(event.delta.y);  // the finger carries the words with it
}

void ScrollView::onScroll(const engine::PointerEvent& event) {
    // moveBy divides by the same scale, so a delta of 1 moves wheelStep of the content's own
    // pixels at any scale.
    moveBy(-event.delta.y * wheelStep * canvasPerLocal());  // up: towards the top
}

void ScrollView::moveBy(float canvasPixels) {
    float range = scrollRange();
    // Nothing to scroll: the position is kept, and the division by the range below is avoided.
    if (range <= 0.f) return place();
    // The offset counts down from the top. With a range of 400 and a scale of 0.5, 50 canvas
    // pixels from the top make an offset of 100 and a position of 0.75.
    float offset = (1.f - verticalNormalizedPosition) * range + canvasPixels / canvasPerLocal();
    setVerticalNormalizedPosition(1.f - std::clamp(offset, 0.f, range) / range);
}

void ScrollView::place() {
    // The field is public and open to content, so it may have been set outside 0 to 1 without the
    // setter.
    verticalNormalizedPosition = std::clamp(verticalNormalizedPosition, 0.f, 1.f);
    if (engine::GameObject* inside = content.get(); inside && inside->rect())
        inside->rect()->anchoredPosition.y = (1.f - verticalNormalizedPosition) * scrollRange();
}

}  // namespace kit
