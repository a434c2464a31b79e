/*
 * Maps raw 64-bit draws to fractions and ranges. Results depend on the order of calls, as each
 * draw advances the shared generator.
 */
#include "engine/random/random.hpp"

namespace engine {

double Random::value() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the full int span overflows int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For span 10 the limit drops the top few values, leaving a multiple of 10.
    std::uint64_t r;
    do r = next();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r % span));
}

float Random::range(float min, float max) {
    // Rounding to float can give exactly 1, hence the closed upper end.
    return min + static_cast<float>(value()) * (max - min);
}

}  // namespace engine
