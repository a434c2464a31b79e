#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

// Opacities, fills and blend factors live in 0..1; NaN counts as 0.
inline float clampUnit(float value) {
    return std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
}

}  // namespace engine
