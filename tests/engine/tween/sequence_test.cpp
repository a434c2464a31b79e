/*
 * Drives sequences, which place tweens, pauses and callbacks on one shared timeline, through a
 * world stepped in quarter seconds. Each test builds a timeline, advances it and compares
 * positions, scales and callback counts with what the timeline should show at that moment.
 * Looping, nesting and restarting are covered, because there a step has to find its starting value
 * again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tween_fixture.hpp"

using namespace engine;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, SequenceAppendsJoinsIntervalsAndCallbacks) {
    float value = 0;
    std::vector<double> calledAt;
    int valueDone = 0, done = 0;
    Sequence s = tweens.sequence();
    // The move fills 0 to 1 s and the joined value starts with it, ending at 0.5 s. The interval
    // then runs to 1.5 s, where the callback sits, and the scale ends at 2.5 s.
    s.append(tweens.move(box, {4, 0, 0}, 1.f).ease(Ease::Linear))
        .join(tweens.value(box, 0.f, 1.f, 0.5f, [&](float v) { value = v; })
                  .ease(Ease::Linear)
                  .onComplete([&] { ++valueDone; }))
        .appendInterval(0.5f)
        .appendCallback([&] { calledAt.push_back(world.time().time()); })
        .append(tweens.scale(box, {2, 2, 2}, 1.f).ease(Ease::Linear))
        .onComplete([&] { ++done; });
    EXPECT_FLOAT_EQ(s.duration(), 2.5f);

    frame();
    EXPECT_FLOAT_EQ(x(box), 1.f);
    EXPECT_FLOAT_EQ(value, 0.5f);
    frame();
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_EQ(valueDone, 1);
    run(0.5);
    EXPECT_FLOAT_EQ(x(box), 4.f);
    // Only 1 s has passed, so the interval still holds back both the callback and the scale.
    EXPECT_TRUE(calledAt.empty());
    run(0.5);
    EXPECT_EQ(calledAt, std::vector<double>{1.5});
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.f);
    run(0.5);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.5f);
    EXPECT_TRUE(s.isActive());
    run(0.5);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(2));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(valueDone, 1);
    EXPECT_EQ(calledAt.size(), 1u);
    EXPECT_FALSE(s.isActive());
    EXPECT_EQ(tweens.count(), 0u);
}

// Holds x after each half second, with one entry past the end to show that the final value stays.
struct SequenceLoopCase {
    LoopType type;
    std::vector<float> xPerHalfSecond;
};

TEST_F(TweenTest, LoopingSequenceChainsStepsOnOneObject) {
    // 0 -> 2 -> 6 in two one-second steps; each step starts where the last one ended.
    const std::vector<SequenceLoopCase> cases = {
        {LoopType::Restart, {1, 2, 4, 0, 1, 2, 4, 6, 6}},
        {LoopType::Yoyo, {1, 2, 4, 6, 4, 2, 1, 0, 0}},
    };
    for (const SequenceLoopCase& c : cases) {
        SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
        // Both cases share the box, and the restart case leaves it at 6.
        box->transform().setLocalPosition({0, 0, 0});
        int midpoints = 0, passes = 0;
        Sequence s = tweens.sequence(box);
        s.append(tweens.localMove(box, {2, 0, 0}, 1.f).ease(Ease::Linear))
            .append(tweens.localMove(box, {6, 0, 0}, 1.f).ease(Ease::Linear))
            .insertCallback(1.f, [&] { ++midpoints; })
            .loops(2, c.type)
            .onStepComplete([&] { ++passes; });
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.xPerHalfSecond.size(); ++i) {
            run(0.5);
            seen.push_back(x(box));
        }
        // At 2 s the restart case already shows the start of its second pass, 0, while the yoyo
        // case shows the turning point, 6.
        EXPECT_EQ(seen, c.xPerHalfSecond);
        // The callback at 1 s runs once in each pass, the backward one included.
        EXPECT_EQ(midpoints, 2);
        EXPECT_EQ(passes, 2);
        EXPECT_EQ(tweens.count(), 0u);
    }
}

TEST_F(TweenTest, SequencesNestAndRestartFromTheirFirstFrame) {
    int starts = 0;
    Sequence inner = tweens.sequence();
    inner.appendCallback([&] { ++starts; })
        .append(tweens.localMove(box, {1, 0, 0}, 1.f).ease(Ease::Linear));
    Sequence outer = tweens.sequence();
    outer.append(inner).append(tweens.scale(box, {3, 3, 3}, 1.f).ease(Ease::Linear));
    EXPECT_FLOAT_EQ(outer.duration(), 2.f);
    run(1.5);
    EXPECT_FLOAT_EQ(x(box), 1.f);
    // The scale began at 1 s, so half of its way from 1 to 3 is done.
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 2.f);
    EXPECT_EQ(starts, 1);

    outer.restart();
    // Restarting puts both values back at once, before any frame runs.
    EXPECT_FLOAT_EQ(x(box), 0.f);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.f);
    frame();
    // The callback at the very start of the inner sequence runs again with the new pass.
    EXPECT_EQ(starts, 2);
    EXPECT_FLOAT_EQ(x(box), 0.25f);
    inner.pause();  // a nested sequence follows its parent only
    frame();
    EXPECT_FLOAT_EQ(x(box), 0.5f);
}

}  // namespace
