/*
 * Compares the easing function with a table of known points and then checks both ends of every
 * curve. The table covers the middle of each curve, where a wrong formula shows, and the second
 * test covers 0 and 1, where tweens start and land. Between the ends a result may leave the range
 * 0 to 1, as the Back and Elastic rows do.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

// One point on one curve: the eased value expected at progress t.
struct Sample {
    Ease ease;
    float t;
    float expected;
};

// Expected values come from the published equations, evaluated separately in
// double precision (Back overshoot 1.70158, Elastic periods 0.3 and 0.45).
const std::vector<Sample> kSamples = {
    {Ease::Linear, 0.3f, 0.3f},
    {Ease::InSine, 0.25f, 0.07612047f},
    {Ease::OutSine, 0.25f, 0.3826834f},
    {Ease::InOutSine, 0.8f, 0.9045085f},
    {Ease::InQuad, 0.8f, 0.64f},
    {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::OutQuad, 0.25f, 0.4375f},
    {Ease::InOutQuad, 0.25f, 0.125f},
    {Ease::InOutQuad, 0.8f, 0.92f},
    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.25f, 0.578125f},
    {Ease::InOutCubic, 0.25f, 0.0625f},
    {Ease::InOutCubic, 0.8f, 0.968f},
    {Ease::InQuart, 0.8f, 0.4096f},
    {Ease::OutQuart, 0.25f, 0.6835938f},
    {Ease::InOutQuart, 0.25f, 0.03125f},
    {Ease::InOutQuart, 0.8f, 0.9872f},
    {Ease::InQuint, 0.8f, 0.32768f},
    {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::OutQuint, 0.25f, 0.7626953f},
    {Ease::InOutQuint, 0.8f, 0.99488f},
    {Ease::InExpo, 0.25f, 0.005524272f},
    {Ease::InExpo, 0.8f, 0.25f},
    {Ease::OutExpo, 0.25f, 0.8232233f},
    {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InOutExpo, 0.8f, 0.9921875f},
    {Ease::InCirc, 0.5f, 0.1339746f},
    {Ease::OutCirc, 0.25f, 0.6614378f},
    {Ease::InOutCirc, 0.25f, 0.0669873f},
    {Ease::InOutCirc, 0.8f, 0.9582576f},
    {Ease::InBack, 0.25f, -0.06413656f},
    {Ease::InBack, 0.8f, 0.2941978f},
    {Ease::OutBack, 0.5f, 1.087697f},
    {Ease::OutBack, 0.8f, 1.046451f},
    {Ease::InOutBack, 0.2f, -0.09255566f},
    {Ease::InOutBack, 0.5f, 0.5f},
    {Ease::InOutBack, 0.6f, 0.9100742f},
    {Ease::InOutBack, 0.9f, 1.037519f},
    {Ease::InElastic, 0.1f, 0.001953125f},
    {Ease::InElastic, 0.65f, 0.04419417f},
    {Ease::InElastic, 0.9f, -0.25f},
    {Ease::OutElastic, 0.1f, 1.25f},
    {Ease::OutElastic, 0.35f, 0.9558058f},
    {Ease::OutElastic, 0.8f, 1.001953f},
    {Ease::InOutElastic, 0.1f, 0.0003391566f},
    {Ease::InOutElastic, 0.35f, -0.03125f},
    {Ease::InOutElastic, 0.65f, 1.03125f},
    {Ease::InOutElastic, 0.25f, 0.01196944f},
    {Ease::InBounce, 0.25f, 0.02734375f},
    {Ease::InBounce, 0.8f, 0.6975f},
    {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::OutBounce, 0.3f, 0.680625f},
    {Ease::OutBounce, 0.5f, 0.765625f},
    {Ease::OutBounce, 0.7f, 0.930625f},
    {Ease::OutBounce, 0.9f, 0.988125f},
    {Ease::OutBounce, 0.95f, 0.9845312f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
    {Ease::InOutBounce, 0.8f, 0.88625f},
};

// As an example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The margin is absolute and leaves
// room for float rounding only.
TEST(Ease, MatchesThePublishedEquations) {
    for (const Sample& s : kSamples)
        EXPECT_NEAR(ease(s.ease, s.t), s.expected, 2e-6f)
            << "ease " << int(s.ease) << " at " << s.t;
}

TEST(Ease, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so a new ease is covered only if it lies between Linear and
    // InOutBounce without gaps.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutBounce); ++e) {
        // Equality is exact on purpose. The InExpo samples follow 2^(10t - 10), which gives about
        // 0.00098 at t = 0, so the ends need handling of their own.
        EXPECT_EQ(ease(Ease(e), 0.f), 0.f) << "ease " << e;
        EXPECT_EQ(ease(Ease(e), 1.f), 1.f) << "ease " << e;
        // Just inside the ends the curve is already close to them: no jump.
        EXPECT_NEAR(ease(Ease(e), 1e-6f), 0.f, 2e-3f) << "ease " << e;
        // The margin is this wide because of the steep curves: a millionth before the end, InCirc
        // is still about 0.0014 short of 1.
        EXPECT_NEAR(ease(Ease(e), 1.f - 1e-6f), 1.f, 2e-3f) << "ease " << e;
    }
}

}  // namespace
