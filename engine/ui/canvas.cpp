/*
 * Works out the factor between screen size and canvas units, and keeps enabled canvases registered
 * with the screen service. A canvas asks its scaler, which picks a reference resolution by
 * orientation, then blends or fits the two ratios. The factor is computed anew on each call, so a
 * changed setting counts at once.
 */
#include "engine/ui/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/ui/ui_screen.hpp"

namespace engine {

void Canvas::describe(ClassBuilder<Canvas>& c) {
    c.field("sortingOrder", &Canvas::sortingOrder);
}

void CanvasScaler::describe(ClassBuilder<CanvasScaler>& c) {
    c.field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("uprightResolution", &CanvasScaler::uprightResolution)
        .field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .property("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight,
                  &CanvasScaler::setMatchWidthOrHeight);
}

bool Canvas::isRoot() const {
    GameObject* parent = gameObject().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

float Canvas::scaleFactor() const {
    auto* scaler = getComponent<CanvasScaler>();
    if (!scaler || !scaler->enabled()) return 1.f;
    return scaler->scaleFor(tree().service<UiScreen>().size());
}

// A 1920x1080 screen at factor 1.5 gives 1280x720 units.
glm::vec2 Canvas::referenceSize() const {
    return tree().service<UiScreen>().size() / scaleFactor();
}

void Canvas::onEnable() {
    tree().service<UiScreen>().add(*this);
}
void Canvas::onDisable() {
    tree().service<UiScreen>().remove(*this);
}

void CanvasScaler::setMatchWidthOrHeight(float match) {
    // NaN needs its own test, since std::clamp would let it through.
    match_ = std::isnan(match) ? 0.f : std::clamp(match, 0.f, 1.f);
}

glm::vec2 CanvasScaler::referenceFor(glm::vec2 screen) const {
    // A square screen does not count as upright.
    bool upright = screen.y > screen.x;
    bool hasUpright = uprightResolution.x > 0.f && uprightResolution.y > 0.f;
    return upright && hasUpright ? uprightResolution : referenceResolution;
}

float CanvasScaler::scaleFor(glm::vec2 screen) const {
    glm::vec2 reference = referenceFor(screen);
    if (screenMatchMode == ScreenMatchMode::Expand) return expandToScreen(screen, reference);
    return scaleWithScreenSize(screen, reference, match_);
}

// Later matches overwrite earlier ones on the way up, so the outermost canvas wins; null if there
// is none.
Canvas* rootCanvasOf(const GameObject& object) {
    Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* canvas = o->getComponent<Canvas>()) root = canvas;
    return root;
}

// Blending logarithms makes doubling and halving cancel out: twice the reference width and half
// its height at match 0.5 give 1, where a plain average gives 1.25. Sizes of zero or less return 1
// before the division and logarithm.
float scaleWithScreenSize(glm::vec2 screen, glm::vec2 reference, float match) {
    if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    float byWidth = std::log(screen.x / reference.x);
    float byHeight = std::log(screen.y / reference.y);
    return std::exp(byWidth + (byHeight - byWidth) * match);
}

// The smaller ratio lets the whole reference area fit: 1920x1080 on a 1920x1440 screen gives
// min(1, 1.33) = 1.
float expandToScreen(glm::vec2 screen, glm::vec2 reference) {
    if (reference.x <= 0.f || reference.y <= 0.f || screen.x <= 0.f || screen.y <= 0.f) return 1.f;
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

}  // namespace engine
