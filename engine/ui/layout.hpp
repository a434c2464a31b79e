#pragma once

#include <functional>
#include <optional>

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class GameObject;
struct RectTransform;

// An axis-aligned box, y up: canvas reference pixels or screen pixels have
// their origin at the bottom left.
struct UiRect {
    glm::vec2 min{0.f};
    glm::vec2 max{0.f};

    glm::vec2 size() const { return max - min; }
    glm::vec2 center() const { return (min + max) * 0.5f; }
    bool contains(glm::vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    UiRect scaled(float factor) const { return {min * factor, max * factor}; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Where a box with these anchors, pivot, position and size falls in its parent's box.
UiRect layoutRect(const UiRect& parent, const RectTransform& rect);

// An object's box under its outermost canvas, with the scales of it and its
// parents applied about their pivots; nothing for an object outside a canvas.
// An object without a RectTransform takes its parent's box.
std::optional<UiRect> canvasRect(const GameObject& object);  // reference pixels
std::optional<UiRect> screenRect(const GameObject& object);  // screen pixels
// The part of screenRect that shows and that a finger reaches: cut by the rect
// masks on the object and above it (a scroll view's window). Nothing outside a
// canvas, or when the masks leave none of it.
std::optional<UiRect> visibleScreenRect(const GameObject& object);
// The size of an object's box as it lays out, before its own scale and its parents'
// (a panel's pop): the pixels its children lay out in. Nothing outside a canvas.
std::optional<glm::vec2> restSize(const GameObject& object);

// One object met walking a canvas.
struct UiNode {
    GameObject& object;
    UiRect rect;          // reference pixels
    float alpha;          // the product of the alpha groups on it and above it
    bool blocksRaycasts;  // no alpha group on it or above it lets the pointer through
    glm::vec2 scale;      // its scale and its parents' below the canvas (a panel's pop)
    glm::vec2 restSize;   // rect's size without them, in reference pixels
    // The box of the nearest rect mask on it or above it (reference pixels): what
    // falls outside is neither drawn nor hit. Unbounded without one.
    std::optional<UiRect> clip;
};

// The part of `rect` inside `clip`; empty (min == max) when they do not meet.
UiRect clipped(const UiRect& rect, const std::optional<UiRect>& clip);
// The same, or nothing when a clip leaves none of `rect`: what is drawn and hit.
std::optional<UiRect> shownPart(const UiRect& rect, const std::optional<UiRect>& clip);

// Visits the canvas's object and every object below it that is active in the
// hierarchy, in draw order: a parent before its children, siblings in order.
void walkCanvas(const Canvas& canvas, const std::function<void(const UiNode&)>& visit);

}  // namespace engine
