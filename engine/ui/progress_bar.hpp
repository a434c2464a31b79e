#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"

namespace engine {

// A value kept inside a range, shown by an image's fill.
class ProgressBar : public Component {
public:
    // Content sets fields in name order, so the range is in place before the value.
    static void describe(ClassBuilder<ProgressBar>& c);

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    float normalizedValue() const;  // 0..1 across the range; 0 for an empty range
    // Each setter keeps the value in the range.
    void setMinValue(float min);
    void setMaxValue(float max);
    void setValue(float value);
    void setNormalizedValue(float fraction);

    Handle<Image> fill;  // optional; its fill follows the normalized value

    // The fill is a reference, set once the whole tree is loaded.
    void onEnable() override { showFill(); }

private:
    void showFill();

    float min_ = 0.f;
    float max_ = 1.f;
    float value_ = 0.f;
};

}  // namespace engine
