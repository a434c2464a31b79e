#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace kit {

// A window onto a taller `content` that a finger drags and a mouse wheel
// turns, held between the content's ends. The content hangs from the
// window's top edge (its anchors and pivot at the top) and its height is its
// own; with a rect mask on the window only the part inside shows.
class ScrollView : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ScrollView>& c);

    engine::Handle<engine::GameObject> content;
    float verticalNormalizedPosition = 1.f;  // 1: the top in view, 0: the bottom
    float wheelStep = 48.f;                  // reference pixels a wheel notch moves

    void setVerticalNormalizedPosition(float position);
    // How far the content moves from top to bottom, in its own pixels.
    float scrollRange() const;

    void onPointerDrag(const engine::PointerEvent& event) override;
    void onScroll(const engine::PointerEvent& event) override;
    // The content's height may change (new words): the position stays within it.
    void lateUpdate() override { place(); }

private:
    float canvasPerLocal() const;
    void moveBy(float canvasPixels);
    void place();
};

}  // namespace kit
