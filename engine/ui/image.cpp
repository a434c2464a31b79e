#include "engine/ui/image.hpp"

#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/unit_interval.hpp"

namespace engine {

void Image::setFillAmount(float amount) {
    fillAmount_ = clampUnit(amount);
}

void Image::setNativeSize() {
    if (!sprite) return;
    RectTransform& rect = gameObject().makeRect();
    rect.anchorMax = rect.anchorMin;
    rect.sizeDelta = sprite->size;
}

}  // namespace engine
