#pragma once

#include <cstdint>

namespace engine {

// The standard easing equations. Out eases slow down into the end, In eases
// speed up from the start, InOut do both.
enum class Ease : std::uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// How far along (usually 0..1, Back and Elastic overshoot) an eased motion is
// at the fraction `t` of its time. Exactly 0 at t <= 0 and exactly 1 at t >= 1.
float easeAny(Ease kind, float t);

inline float ease(Ease kind, float t) {
    // The default ease, by far the most common, stays out of a call in the
    // per-frame loop.
    if (kind == Ease::OutQuad && t > 0.f && t < 1.f) return t * (2.f - t);
    return easeAny(kind, t);
}

}  // namespace engine
