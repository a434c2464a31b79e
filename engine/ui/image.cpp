/*
 * Registers the image's content fields; fillAmount is a property so that its writes pass through
 * the clamping setter.
 */
#include "engine/ui/image.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/unit_interval.hpp"

namespace engine {

void Image::describe(ClassBuilder<Image>& c) {
    c.base<Graphic>()
        .field("sprite", &Image::sprite)
        .property("fillAmount", &Image::fillAmount, &Image::setFillAmount)
        .field("preserveAspect", &Image::preserveAspect)
        .method("SetNativeSize", &Image::setNativeSize);
}

void Image::setFillAmount(float amount) {
    fillAmount_ = clampUnit(amount);
}

void Image::setNativeSize() {
    if (!sprite) return;
    RectTransform& rect = gameObject().makeRect();
    // With joined anchors the parent's size adds nothing, so sizeDelta is the whole size: a 64 x
    // 32 sprite gives a 64 x 32 box.
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->size;
}

}  // namespace engine
