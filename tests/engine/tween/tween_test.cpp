/*
 * Tests single tweens from creation to their end: start values, delay, loops, time streams,
 * handles, and ending together with their target. A test asks the manager for a tween, shapes it
 * through chained calls and then steps the world, which advances the tweens. Steps are quarter
 * seconds and most curves linear, so the expected values can be worked out by hand. Later tests
 * change the manager from inside its own callbacks, where storage may move and running tweens may
 * be killed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "tween_fixture.hpp"

using namespace engine;
using tween_test::Glow;
using tween_test::TweenTest;

namespace {

TEST_F(TweenTest, FirstFrameStartsFromTheCurrentValueOrFrom) {
    box->transform().setLocalPosition({1, 0, 0});
    tweens.move(box, {3, 0, 0}, 1.f).ease(Ease::Linear);
    tweens.scale(box, {2, 2, 2}, 1.f).from({0, 0, 0}).ease(Ease::Linear);
    EXPECT_EQ(box->transform().localScale(), glm::vec3(0));  // `from` applies at once

    frame();
    // The move starts from where the box stands: 1 + (3 - 1) * 0.25 = 1.5.
    EXPECT_FLOAT_EQ(x(box), 1.5f);
    EXPECT_FLOAT_EQ(box->transform().localScale().y, 0.5f);
    run(0.75);
    EXPECT_EQ(box->transform().localPosition(), glm::vec3(3, 0, 0));
    EXPECT_EQ(box->transform().localScale(), glm::vec3(2));
    // Finished tweens leave the manager without being killed.
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    float seen = -1;
    tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { seen = v; });
    run(0.5);
    // OutQuad at half time is 1 - 0.5 * 0.5; a linear default would give 0.5.
    EXPECT_FLOAT_EQ(seen, 0.75f);
}

TEST_F(TweenTest, DelayWaitsAndTheStartIsReadWhenPlayingBegins) {
    std::vector<float> seen;
    tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { seen.push_back(v); })
        .ease(Ease::Linear)
        .delay(0.5f);
    tweens.move(box, {10, 0, 0}, 1.f).ease(Ease::Linear).delay(0.5f);
    frame();
    EXPECT_TRUE(seen.empty()) << "no frame runs during the delay";
    // Had the start been stored at creation, x would be 2.5 after the first quarter instead of 4.
    box->transform().setLocalPosition({2, 0, 0});  // moved by someone else while waiting
    frame();
    EXPECT_EQ(seen, std::vector<float>{0.f}) << "the delay is over: the first frame";
    EXPECT_FLOAT_EQ(x(box), 2.f);
    frame();
    EXPECT_EQ(seen, (std::vector<float>{0.f, 0.25f}));
    EXPECT_FLOAT_EQ(x(box), 4.f);  // from 2, a quarter of the way to 10
}

// Each list has four entries per loop and one more, which shows that the value rests after the
// end.
struct LoopCase {
    LoopType type;
    int loops;
    std::vector<float> perFrame;  // the value after each quarter second
};

// On the frame that ends a loop, Restart already shows the next loop's start, 0, while Yoyo shows
// the end it turns at, 1. The last loop always stays on its own end.
TEST_F(TweenTest, LoopsRestartOrYoyoAndCompleteOnceAtTheEnd) {
    const std::vector<LoopCase> cases = {
        {LoopType::Restart, 1, {.25f, .5f, .75f, 1, 1}},
        {LoopType::Restart, 2, {.25f, .5f, .75f, 0, .25f, .5f, .75f, 1, 1}},
        {LoopType::Yoyo, 2, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, 0}},
        {LoopType::Yoyo, 3, {.25f, .5f, .75f, 1, .75f, .5f, .25f, 0, .25f, .5f, .75f, 1, 1}},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "loops " << c.loops << " yoyo " << (c.type == LoopType::Yoyo));
        float value = -1;
        int frame = 0, steps = 0, completions = 0, completedOnFrame = -1;
        tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { value = v; })
            .ease(Ease::Linear)
            .loops(c.loops, c.type)
            .onStepComplete([&] { ++steps; })
            .onComplete([&] {
                ++completions;
                completedOnFrame = frame;
            });
        std::vector<float> seen;
        // Counts in the outer variable because onComplete reads it by reference. That name hides
        // the fixture's frame(), so the world is ticked directly.
        for (frame = 0; frame < int(c.perFrame.size()); ++frame) {
            world.tick(kStep);
            seen.push_back(value);
        }
        EXPECT_EQ(seen, c.perFrame);
        EXPECT_EQ(steps, c.loops);
        EXPECT_EQ(completions, 1);
        // Frames count from 0 and a loop takes four, so two loops complete on frame 7.
        EXPECT_EQ(completedOnFrame, c.loops * 4 - 1);
        EXPECT_EQ(tweens.count(), 0u);
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompletingEndsTheCurrentLoop) {
    float value = -1;
    int steps = 0, completions = 0;
    Tween t = tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { value = v; })
                  .ease(Ease::Linear)
                  .loops(-1, LoopType::Yoyo)
                  .onStepComplete([&] { ++steps; })
                  .onComplete([&] { ++completions; });
    // Ten loops of one second and half of the next; steps are counted, but a loop count of -1
    // never completes by time alone.
    run(10.5);
    EXPECT_TRUE(t.isActive());
    EXPECT_EQ(steps, 10);
    EXPECT_EQ(completions, 0);
    EXPECT_FLOAT_EQ(value, 0.5f);  // the 11th loop goes forward again
    run(0.75);
    EXPECT_FLOAT_EQ(value, 0.75f);  // the 12th goes back

    // Passing true jumps to an end value and runs onComplete before the tween goes.
    t.kill(true);
    EXPECT_EQ(value, 0.f) << "the end of the backward loop it was in";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroAndRealTimeDoesNot) {
    float game = 0, real = 0;
    tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { game = v; }).ease(Ease::Linear);
    tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { real = v; })
        .ease(Ease::Linear)
        .timeStream(TimeStream::Real);
    frame();
    world.time().setTimeScale(0);
    // Only the real-time tween moves on here, from 0.25 to 0.75.
    run(0.5);
    EXPECT_FLOAT_EQ(game, 0.25f);
    EXPECT_FLOAT_EQ(real, 0.75f);
    world.time().setTimeScale(1);
    frame();
    EXPECT_FLOAT_EQ(game, 0.5f);
    EXPECT_FLOAT_EQ(real, 1.f);
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutRunningCallbacks) {
    // Each callback below holds a copy of this pointer, so its use count tells how many callbacks
    // are still stored.
    auto guard = std::make_shared<int>(0);
    int calls = 0;
    Glow* glow = box->addComponent<Glow>();
    GameObject* other = world.createObject("other");
    std::vector<Tween> all = {
        tweens.move(box, {5, 5, 5}, 2.f).onUpdate([guard, &calls] { ++calls; }),
        tweens.fade(glow, 1.f, 2.f).onComplete([guard, &calls] { ++calls; }),
        tweens.value(glow, 0.f, 1.f, 2.f, [guard, &calls](float) { ++calls; }),
        tweens.sequence(box).appendInterval(1.f).appendCallback([guard, &calls] { ++calls; }),
    };
    tweens.move(other, {1, 1, 1}, 2.f);
    // Held inside a sequence that lives on.
    Sequence holder = tweens.sequence();
    // The holder has no target of its own, so this checks that a nested tween is dropped when its
    // own target dies.
    holder.append(tweens.value(box, 0.f, 1.f, 2.f, [guard, &calls](float) { ++calls; }));
    frame();

    world.destroy(box);
    frame();  // the target goes at the end of this frame
    // Callbacks may still have run up to the frame in which the box went, so counting starts
    // afresh.
    calls = 0;
    // Long enough for the other object's two-second tween and the holder to finish, which the
    // count of 0 at the end relies on.
    run(2.0);
    EXPECT_EQ(calls, 0);
    // The handles in the list are still alive here, so a handle does not keep a callback alive.
    EXPECT_EQ(guard.use_count(), 1) << "callbacks were freed";
    for (const Tween& t : all) EXPECT_FALSE(t.isActive());
    EXPECT_EQ(other->transform().localPosition(), glm::vec3(1))
        << "the other object's tween ran on";
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, ComponentTargetDiesAloneAndKillByTargetSelects) {
    Glow* glow = box->addComponent<Glow>();
    GameObject* other = world.createObject("other");
    Tween fade = tweens.fade(*glow, 1.f, 1.f);
    Tween move = tweens.move(box, {1, 0, 0}, 1.f);
    Tween elsewhere = tweens.move(other, {1, 0, 0}, 1.f);
    EXPECT_TRUE(tweens.isTweening(glow));

    // Removes the component only; the box stays, and so must the tween that moves it.
    world.destroy(glow);
    run(0.5);
    EXPECT_FALSE(fade.isActive());
    EXPECT_TRUE(move.isActive());

    Tween moreFade = tweens.fade(box->addComponent<Glow>(), 1.f, 1.f);
    tweens.kill(box);  // the object's tweens and its components'
    EXPECT_FALSE(move.isActive());
    EXPECT_FALSE(moreFade.isActive());
    EXPECT_TRUE(elsewhere.isActive());
    EXPECT_FALSE(tweens.isTweening(box));

    int completions = 0;
    tweens.move(other, {9, 0, 0}, 1.f).onComplete([&] { ++completions; });
    // Two tweens now drive this object's x, one to 1 and one to 9. Once both are gone, the end
    // value of the later one stands.
    tweens.kill(other, true);
    EXPECT_EQ(x(other), 9.f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(TweenTest, HandlePausesPlaysRestartsAndKills) {
    float value = -1;
    int completions = 0;
    Tween t = tweens.value(box, 0.f, 1.f, 1.f, [&](float v) { value = v; })
                  .ease(Ease::Linear)
                  .delay(0.25f)
                  .loops(3)
                  .onComplete([&] { ++completions; });
    // The delay uses up the first of the two frames, which leaves 0.25 s of play.
    run(0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.pause();
    run(0.5);
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    t.play();
    frame();
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(t.isPlaying());

    t.restart();  // back to the start, then the delay again
    EXPECT_FLOAT_EQ(value, 0.f);
    // This frame only serves the delay, so the value is still 0.
    frame();
    EXPECT_FLOAT_EQ(value, 0.f);
    frame();
    EXPECT_FLOAT_EQ(value, 0.25f);

    // Ends in the first of three loops; the two that are left are not played.
    t.kill(true);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    t.restart();  // a handle to an ended tween does nothing
    t.kill(true);
    run(1.0);
    EXPECT_EQ(completions, 1);

    Tween quiet =
        tweens.value(box, 0.f, 1.f, 1.f, [&](float) {}).onComplete([&] { ++completions; });
    // Without the argument a kill is silent, so the completion count stays at 1.
    quiet.kill();
    run(1.0);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Tween().isActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensWhileTheManagerAdvances) {
    // A completion starts the next tween; it begins with the next frame, from where the first
    // ended.
    tweens.localMove(box, {1, 0, 0}, 0.5f).ease(Ease::Linear).onComplete([&] {
        tweens.localMove(box, {3, 0, 0}, 1.f).ease(Ease::Linear);
    });
    run(0.5);
    EXPECT_FLOAT_EQ(x(box), 1.f);
    // The follow-up tween takes its first step now: 1 + (3 - 1) * 0.25 = 1.5.
    frame();
    EXPECT_FLOAT_EQ(x(box), 1.5f);
    // Clears the follow-up tween, which would otherwise spoil the count of 1000 below.
    tweens.killAll();

    // An update that fills the storage (it moves) and kills a later tween and itself.
    int laterCalls = 0, selfCalls = 0;
    // Declared first so that the callback below can capture it by reference; it receives its tween
    // before the first frame runs.
    Tween later;
    Tween self = tweens.value(box, 0.f, 1.f, 1.f, [&](float) {
        // The kill at the end of this callback jumps to the last value and so calls it again from
        // within. Without this check the second round would add another thousand tweens.
        if (++selfCalls > 1) return;
        for (int i = 0; i < 1000; ++i) tweens.value(box, 0.f, 1.f, 1.f, [](float) {});
        later.kill();
        self.kill(true);
    });
    self.onComplete([&] { ++selfCalls; });
    later = tweens.value(box, 0.f, 1.f, 1.f, [&](float) { ++laterCalls; });
    frame();
    EXPECT_EQ(selfCalls, 3) << "the frame, the jump to the end, the completion";
    // It was created after the killer and is killed before its turn comes in the same frame.
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(tweens.count(), 1000u);

    // A step completion that kills everything, the killer included.
    int completions = 0;
    // The first loop ends on the first frame, so everything is gone long before the second tween
    // could complete. The thousand tweens from above go too.
    tweens.value(box, 0.f, 1.f, 0.25f, [](float) {}).loops(4).onStepComplete([&] {
        tweens.killAll();
    });
    tweens.value(box, 0.f, 1.f, 1.f, [](float) {}).onComplete([&] { ++completions; });
    run(1.0);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.count(), 0u);
}

// Notes whether a callback's captures were freed while it was still running.
bool updateRunning = false, freedWhileRunning = false;
// Copies of a callback share one of these through a shared pointer, so the destructor runs when
// the last copy is freed. The flag then tells whether that happened during the call.
struct Sentinel {
    ~Sentinel() { freedWhileRunning = freedWhileRunning || updateRunning; }
};

TEST_F(TweenTest, AnUpdateCallbackMayReplaceItself) {
    Tween t = tweens.localMove(box, {1, 0, 0}, 1.f);
    int calls = 0;
    // The handle is captured by copy and the lambda is mutable, so it can change its own tween
    // through that copy.
    t.onUpdate([t, &calls, sentinel = std::make_shared<Sentinel>()]() mutable {
        updateRunning = true;
        ++calls;
        t.onUpdate(nullptr);  // drops this very callback
        updateRunning = false;
    });
    run(0.5);
    EXPECT_FALSE(freedWhileRunning);
    // Two frames ran, but the second found no callback left.
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, DrivesRotationFadeAndUiRectangles) {
    Glow* glow = box->addComponent<Glow>();
    GameObject* panel = world.createObject("panel");
    panel->makeRect().anchoredPosition = {0, -100};
    GameObject* child = world.createObject("child", box);
    // The child was made first and moves along to world (10, 0, 0), so only its y has a way to go.
    box->transform().setLocalPosition({10, 0, 0});

    tweens.fade(glow, 1.f, 1.f).ease(Ease::Linear);
    tweens.localRotate(box, {0, 90, 0}, 1.f).ease(Ease::Linear);
    tweens.anchorMove(panel, {0, 100}, 1.f).ease(Ease::Linear);
    tweens.move(child, {10, 4, 0}, 1.f).ease(Ease::Linear);  // world position, under a moved parent
    EXPECT_FALSE(tweens.anchorMove(box, {1, 1}, 1.f).isActive()) << "no rectangle, no tween";

    run(0.5);
    // Glow starts at 0.5, and halfway to 1 is 0.75.
    EXPECT_FLOAT_EQ(glow->level, 0.75f);
    EXPECT_NEAR(box->transform().forward().x, std::sqrt(0.5f), 1e-5f);  // turned 45 degrees
    EXPECT_FLOAT_EQ(panel->rect()->anchoredPosition.y, 0.f);
    run(0.5);
    EXPECT_NEAR(box->transform().forward().x, 1.f, 1e-5f);
    glm::vec3 p = child->transform().position();
    EXPECT_NEAR(p.x, 10.f, 1e-4f);
    EXPECT_NEAR(p.y, 4.f, 1e-4f);
    EXPECT_NEAR(p.z, 0.f, 1e-4f);
}

TEST_F(TweenTest, RotationTurnsAboutTheAxisTheShortWayUnlessGivenFrom) {
    // A yaw past 90 degrees reads back as other angles (120 as 180, 60, 180).
    struct Case {
        glm::vec3 start, to;
        std::optional<glm::vec3> from;
        float midYaw;
    };
    // From 170 to -170 the short way is 20 degrees through 180. In the last case the given start
    // makes the turn run through the angles as written, so halfway to 270 is 135 and not -45.
    for (const Case& c :
         {Case{{0, 120, 0}, {0, 150, 0}, {}, 135}, Case{{0, 170, 0}, {0, -170, 0}, {}, 180},
          Case{{0, 0, 0}, {0, 270, 0}, glm::vec3(0), 135}}) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.start.y << " to " << c.to.y);
        box->transform().setLocalEulerAngles(c.start);
        Tween t = tweens.localRotate(box, c.to, 1.f).ease(Ease::Linear);
        if (c.from) t.from(*c.from);
        run(0.5);
        const glm::vec3 forward = box->transform().forward(), up = box->transform().up();
        const float yaw = glm::radians(c.midYaw);
        // Directions are compared instead of angles, since one rotation can read back as different
        // angles.
        EXPECT_NEAR(forward.x, std::sin(yaw), 1e-4f);
        EXPECT_NEAR(forward.z, std::cos(yaw), 1e-4f);
        EXPECT_NEAR(up.y, 1.f, 1e-4f) << "it tumbled";
        run(0.5);
    }
}

}  // namespace
