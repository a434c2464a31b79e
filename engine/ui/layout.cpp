#include "engine/ui/layout.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/ui/alpha_group.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_mask.hpp"

namespace engine {

namespace {

// An object's box, in the space its parent lays children out in, and the map
// from its own layout space to reference pixels (point * scale + offset),
// which carries its own scale and those of everything above it.
struct Frame {
    UiRect local;
    glm::vec2 scale{1.f};
    glm::vec2 offset{0.f};

    UiRect toCanvas(const UiRect& r) const {
        glm::vec2 a = r.min * scale + offset, b = r.max * scale + offset;
        return {glm::min(a, b), glm::max(a, b)};
    }
};

// The space children lay out in is the object's own, scaled about its pivot.
Frame childFrame(const Frame& parent, const GameObject& child) {
    const RectTransform* rect = child.rect();
    UiRect local = rect ? layoutRect(parent.local, *rect) : parent.local;
    glm::vec2 pivot = rect ? local.min + local.size() * rect->pivot : local.center();
    glm::vec2 k(child.transform().localScale());
    // parent(pivot + k * (x - pivot)), composed.
    return {local, parent.scale * k, parent.offset + parent.scale * (pivot - k * pivot)};
}

// A root canvas fills the screen whatever its own rectangle says.
Frame canvasFrame(const Canvas& canvas) {
    return {{glm::vec2(0.f), canvas.referenceSize()}};
}

// The clip below an object: its own rect mask, if it has one, cuts the clip above it.
std::optional<UiRect> clipBelow(const GameObject& object, const UiRect& rect,
                                const std::optional<UiRect>& clip) {
    if (auto* mask = object.getComponent<RectMask>(); mask && mask->enabled())
        return clipped(rect, clip);
    return clip;
}

void walk(const Frame& frame, GameObject& object, float alpha, bool blocks,
          std::optional<UiRect> clip, const std::function<void(const UiNode&)>& visit) {
    for (auto* group : object.getComponents<AlphaGroup>()) {
        if (!group->enabled()) continue;
        alpha *= group->alpha();
        blocks = blocks && group->blocksRaycasts;
    }
    UiRect rect = frame.toCanvas(frame.local);
    clip = clipBelow(object, rect, clip);
    visit(UiNode{object, rect, alpha, blocks, frame.scale, frame.local.size(), clip});
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.child(i);
        if (child.activeInHierarchy())
            walk(childFrame(frame, child), child, alpha, blocks, clip, visit);
    }
}

}  // namespace

UiRect layoutRect(const UiRect& parent, const RectTransform& rect) {
    glm::vec2 anchorMin = parent.min + parent.size() * rect.anchorMin;
    glm::vec2 anchorMax = parent.min + parent.size() * rect.anchorMax;
    glm::vec2 min = anchorMin + rect.offsetMin(), max = anchorMax + rect.offsetMax();
    return {min, max};
}

namespace {

struct Placed {
    Frame frame;
    std::optional<UiRect> clip;  // as UiNode's
};

// The walk down to one object, as walkCanvas makes it.
std::optional<Placed> place(const GameObject& object) {
    const Canvas* canvas = rootCanvasOf(object);
    if (!canvas) return std::nullopt;
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o != &canvas->gameObject(); o = o->parent())
        chain.push_back(o);
    Placed placed{canvasFrame(*canvas), std::nullopt};
    const GameObject* above = &canvas->gameObject();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        placed.clip = clipBelow(*above, placed.frame.toCanvas(placed.frame.local), placed.clip);
        placed.frame = childFrame(placed.frame, **it);
        above = *it;
    }
    placed.clip = clipBelow(*above, placed.frame.toCanvas(placed.frame.local), placed.clip);
    return placed;
}

std::optional<Frame> frameOf(const GameObject& object) {
    auto placed = place(object);
    if (!placed) return std::nullopt;
    return placed->frame;
}

}  // namespace

std::optional<UiRect> canvasRect(const GameObject& object) {
    auto frame = frameOf(object);
    if (!frame) return std::nullopt;
    return frame->toCanvas(frame->local);
}

std::optional<glm::vec2> restSize(const GameObject& object) {
    auto frame = frameOf(object);
    if (!frame) return std::nullopt;
    return frame->local.size();
}

UiRect clipped(const UiRect& rect, const std::optional<UiRect>& clip) {
    if (!clip) return rect;
    glm::vec2 min = glm::max(rect.min, clip->min), max = glm::min(rect.max, clip->max);
    return {min, glm::max(min, max)};
}

std::optional<UiRect> shownPart(const UiRect& rect, const std::optional<UiRect>& clip) {
    UiRect shown = clipped(rect, clip);
    if (clip && (shown.size().x <= 0.f || shown.size().y <= 0.f)) return std::nullopt;
    return shown;
}

std::optional<UiRect> screenRect(const GameObject& object) {
    auto rect = canvasRect(object);
    if (!rect) return std::nullopt;
    return rect->scaled(rootCanvasOf(object)->scaleFactor());
}

std::optional<UiRect> visibleScreenRect(const GameObject& object) {
    auto placed = place(object);
    if (!placed) return std::nullopt;
    auto shown = shownPart(placed->frame.toCanvas(placed->frame.local), placed->clip);
    if (!shown) return std::nullopt;
    return shown->scaled(rootCanvasOf(object)->scaleFactor());
}

void walkCanvas(const Canvas& canvas, const std::function<void(const UiNode&)>& visit) {
    GameObject& root = canvas.gameObject();
    if (root.activeInHierarchy()) walk(canvasFrame(canvas), root, 1.f, true, std::nullopt, visit);
}

}  // namespace engine
