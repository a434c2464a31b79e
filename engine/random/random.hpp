#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random generator of a game instance: seeded once, so a run with a seed
// repeats exactly. The mapping to ranges is our own, so it does not depend on the
// standard library's distributions.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : engine_(seed) {}

    void seed(std::uint64_t seed) { engine_.seed(seed); }
    std::uint64_t next() { return engine_(); }
    // [0, 1)
    double value();
    // [minInclusive, maxExclusive); returns minInclusive for an empty range.
    int range(int minInclusive, int maxExclusive);
    // [min, max]
    float range(float min, float max);

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
