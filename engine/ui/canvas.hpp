#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

// The root of a UI tree drawn over the screen. A canvas inside another one is
// laid out as an ordinary child of it.
class Canvas : public Component {
public:
    static void describe(ClassBuilder<Canvas>& c);

    int sortingOrder = 0;  // higher draws later, over lower

    bool isRoot() const;
    // Screen pixels per reference pixel, from the CanvasScaler beside it (1 without one).
    float scaleFactor() const;
    // The screen in reference pixels: the box the canvas's children lay out in.
    glm::vec2 referenceSize() const;

    void onEnable() override;
    void onDisable() override;
};

// How a canvas scaler fits the reference resolution to the screen.
enum class ScreenMatchMode {
    MatchWidthOrHeight = 0,  // the width, the height or a blend of the two
    Expand = 1,  // the whole reference box on the screen: the canvas grows along one side
};

// Scales a canvas with the screen so that content made for a reference
// resolution keeps its proportions, matching the width, the height or a blend,
// or expanding so that the reference box always fits: then content that fits it
// fits every screen shape, corner-anchored pieces only moving apart.
// A landscape reference on an upright screen leaves the content small (a phone
// held upright would show 1024 px of reference across 576 px), so content may
// give a second, upright reference box for screens taller than they are wide.
class CanvasScaler : public Component {
public:
    static void describe(ClassBuilder<CanvasScaler>& c);

    glm::vec2 referenceResolution{1024.f, 576.f};
    glm::vec2 uprightResolution{0.f, 0.f};  // zero: the reference resolution on every screen
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight() const { return match_; }  // 0: width, 1: height
    void setMatchWidthOrHeight(float match);

    // The reference box that applies to a screen of that size.
    glm::vec2 referenceFor(glm::vec2 screen) const;
    // Screen pixels per reference pixel on a screen of that size.
    float scaleFor(glm::vec2 screen) const;

private:
    float match_ = 0.f;
};

// The outermost canvas `object` is in (itself included); null outside any.
Canvas* rootCanvasOf(const GameObject& object);

// Blends the width and height ratios in log space, so that a screen twice as
// wide and half as high scales by 1 at match 0.5.
float scaleWithScreenSize(glm::vec2 screen, glm::vec2 reference, float match);
// The largest scale at which the reference box fits the screen.
float expandToScreen(glm::vec2 screen, glm::vec2 reference);

}  // namespace engine
