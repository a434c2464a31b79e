#pragma once

#include "engine/resources/assets.hpp"
#include "engine/ui/graphic.hpp"

namespace engine {

// A sprite, or a plain colour without one, drawn filled up to fillAmount.
class Image : public Graphic {
public:
    static void describe(ClassBuilder<Image>& c);

    const Sprite* sprite = nullptr;
    bool preserveAspect = false;  // draw the sprite at its own proportions inside the box

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1

    // Sizes the box to the sprite's pixels, its anchors joined so the size is exact.
    void setNativeSize();

private:
    float fillAmount_ = 1.f;
};

}  // namespace engine
