/*
 * Keeps a value clamped to a range and shows its share of that range through an image's fill. The
 * setters all end in setValue, which clamps and then refreshes the fill.
 */
#include "engine/ui/progress_bar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/field_codec.hpp"
#include "engine/ui/unit_interval.hpp"

namespace engine {

void ProgressBar::describe(ClassBuilder<ProgressBar>& c) {
    c.property("minValue", &ProgressBar::minValue, &ProgressBar::setMinValue)
        .property("maxValue", &ProgressBar::maxValue, &ProgressBar::setMaxValue)
        .property("value", &ProgressBar::value, &ProgressBar::setValue)
        .property("normalizedValue", &ProgressBar::normalizedValue,
                  &ProgressBar::setNormalizedValue)
        .field("fill", &ProgressBar::fill);
}

float ProgressBar::normalizedValue() const {
    // In a range of 10 to 30, a value of 15 gives 5 / 20 = 0.25.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f;
}

void ProgressBar::setMinValue(float min) {
    min_ = min;
    // Raising the minimum from 0 to 5 lifts a value of 3 to 5; lowering it again leaves 5.
    setValue(value_);
}

void ProgressBar::setMaxValue(float max) {
    max_ = max;
    setValue(value_);
}

void ProgressBar::setValue(float value) {
    // An inverted range pins the value to its minimum.
    value_ = std::isnan(value) ? min_ : std::clamp(value, min_, std::max(min_, max_));
    showFill();
}

void ProgressBar::setNormalizedValue(float fraction) {
    setValue(min_ + (max_ - min_) * clampUnit(fraction));
}

void ProgressBar::showFill() {
    if (Image* image = fill.get()) image->setFillAmount(normalizedValue());
}

}  // namespace engine
