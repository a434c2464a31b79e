/*
 * Maps a fraction of time to a fraction of motion for each ease kind. easeAny settles both ends
 * first, then picks a formula, so the helpers only see values strictly between 0 and 1. Most Out
 * eases are their In ease turned around, 1 - in(1 - t), and InOut eases join two half-size copies
 * at the middle.
 */
#include "engine/tween/ease.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;

float power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

float inPower(float t, int n) {
    return power(t, n);
}
float outPower(float t, int n) {
    return 1.f - power(1.f - t, n);
}
float inOutPower(float t, int n) {
    // The factor 2^(n-1) makes the halves meet at 0.5: for n = 2, 2 * 0.25 at the middle.
    return t < 0.5f ? power(2.f, n - 1) * power(t, n) : 1.f - power(2.f - 2.f * t, n) / 2.f;
}

// Four parabolas, each shifted so that it touches 1 where it meets the next. Since n = d * d, the
// second, centred at 1.5/d, is 0.5/d from its edge and gives 0.25 + 0.75 = 1 there.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Elastic eases swing with a period of 0.3 of the duration (0.45 for InOut).
float inElastic(float t, float period) {
    // A quarter period of shift puts the sine at -1 when t is 1, so the curve ends on 1.
    float s = period / 4.f;
    return -std::exp2(10.f * (t - 1.f)) * std::sin((t - 1.f - s) * 2.f * kPi / period);
}

}  // namespace

float easeAny(Ease kind, float t) {
    // Several formulas miss the ends slightly: InExpo would give 2^-10, about 0.001, at 0.
    // Returning here keeps the start and end exact.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    switch (kind) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.f);
        case Ease::InOutSine:
            return (1.f - std::cos(kPi * t)) / 2.f;
        case Ease::InQuad:
            return inPower(t, 2);
        case Ease::OutQuad:
            return outPower(t, 2);
        case Ease::InOutQuad:
            return inOutPower(t, 2);
        case Ease::InCubic:
            return inPower(t, 3);
        case Ease::OutCubic:
            return outPower(t, 3);
        case Ease::InOutCubic:
            return inOutPower(t, 3);
        case Ease::InQuart:
            return inPower(t, 4);
        case Ease::OutQuart:
            return outPower(t, 4);
        case Ease::InOutQuart:
            return inOutPower(t, 4);
        case Ease::InQuint:
            return inPower(t, 5);
        case Ease::OutQuint:
            return outPower(t, 5);
        case Ease::InOutQuint:
            return inOutPower(t, 5);
        case Ease::InExpo:
            return std::exp2(10.f * t - 10.f);
        case Ease::OutExpo:
            return 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.f * t - 10.f) / 2.f
                            : (2.f - std::exp2(10.f - 20.f * t)) / 2.f;
        case Ease::InCirc:
            return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                            : (std::sqrt(1.f - (2.f * t - 2.f) * (2.f * t - 2.f)) + 1.f) / 2.f;
        case Ease::InBack: {
            constexpr float s = kBackOvershoot;
            // Dips below zero first: at t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
            return t * t * ((s + 1.f) * t - s);
        }
        case Ease::OutBack: {
            constexpr float s = kBackOvershoot;
            float u = t - 1.f;
            return u * u * ((s + 1.f) * u + s) + 1.f;
        }
        case Ease::InOutBack: {
            constexpr float s = kBackOvershoot * 1.525f;
            float u = 2.f * t;
            if (u < 1.f) return u * u * ((s + 1.f) * u - s) / 2.f;
            u -= 2.f;
            return (u * u * ((s + 1.f) * u + s) + 2.f) / 2.f;
        }
        case Ease::InElastic:
            return inElastic(t, 0.3f);
        case Ease::OutElastic:
            return 1.f - inElastic(1.f - t, 0.3f);
        case Ease::InOutElastic:
            return t < 0.5f ? inElastic(2.f * t, 0.45f) / 2.f
                            : 1.f - inElastic(2.f - 2.f * t, 0.45f) / 2.f;
        case Ease::InBounce:
            return 1.f - outBounce(1.f - t);
        case Ease::OutBounce:
            return outBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - outBounce(1.f - 2.f * t)) / 2.f
                            : (1.f + outBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only for a value that is no enumerator, which then moves linearly.
    return t;
}

}  // namespace engine
