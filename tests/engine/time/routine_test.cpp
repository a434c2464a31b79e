/*
 * Checks coroutines that a component starts and the world resumes as it ticks, here in steps of a
 * sixtieth of a second. Each routine appends to a list of steps, so the order and the frame in
 * which it ran can be compared. Other tests put an object with a destructor inside a routine to
 * show when its frame is destroyed. All of them rest on the rule that a routine runs at once up to
 * its first wait.
 */
#include <gtest/gtest.h>

#include "engine/time/routine.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

class Runner : public Component {};

class RoutineTest : public ::testing::Test {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.tick(1.0 / 60);
    }
    // Members are initialised in the order they are declared, so the world has to come before the
    // object and runner made from it.
    support::TestWorld world;
    GameObject* object = world.createObject("runner");
    Runner* runner = object->addComponent<Runner>();
    std::vector<std::string> steps;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenEachFrame) {
    // The list is passed as a parameter because a coroutine copies its parameters into its own
    // frame. Captures would live in the lambda, a temporary that is gone once this statement ends,
    // while the routine still waits.
    runner->startRoutine([](std::vector<std::string>& s) -> Routine {
        s.push_back("begin");
        co_await waitFrame();
        s.push_back("next frame");
        co_await waitFrame();
        s.push_back("end");
    }(steps));
    EXPECT_EQ(steps, (std::vector<std::string>{"begin"}));
    frames(1);
    EXPECT_EQ(steps.size(), 2u);
    // One frame would do; the extra ones show that a finished routine is not resumed and no longer
    // counted.
    frames(5);
    EXPECT_EQ(steps.size(), 3u);
    EXPECT_EQ(world.routines().count(), 0u);
}

// The loading panel's bar starts one of these on every mission start.
TEST_F(RoutineTest, ARoutineDoneAtItsFirstStepStillHasItsOwnId) {
    RoutineId done = runner->startRoutine([]() -> Routine { co_return; }());
    RoutineId waiting = runner->startRoutine([](std::vector<std::string>& s) -> Routine {
        co_await waitFrame();
        s.push_back("resumed");
    }(steps));
    EXPECT_NE(done, waiting);
    // Stopping the finished routine must do nothing to the waiting one, which a shared id would
    // end by mistake.
    world.routines().stop(done);
    frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"resumed"}));
}

TEST_F(RoutineTest, GameTimeWaitsHaltWhileTheTimeScaleIsZeroRealTimeWaitsDoNot) {
    runner->startRoutine([](std::vector<std::string>& s) -> Routine {
        co_await waitSeconds(1.0);
        s.push_back("game");
    }(steps));
    runner->startRoutine([](std::vector<std::string>& s) -> Routine {
        co_await waitRealSeconds(1.0);
        s.push_back("real");
    }(steps));
    world.time().setTimeScale(0);
    // 90 frames are 1.5 real seconds, enough for the real-time wait of one second, while game time
    // has not moved.
    frames(90);
    EXPECT_EQ(steps, (std::vector<std::string>{"real"}));
    world.time().setTimeScale(1);
    // 59 frames are about 0.98 seconds, just short of the wait, and two more make about 1.02.
    // Skipping the exact 60th keeps rounding out of the result.
    frames(59);
    EXPECT_EQ(steps.size(), 1u);
    frames(2);
    EXPECT_EQ(steps, (std::vector<std::string>{"real", "game"}));
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndFirst) {
    auto inner = [](std::vector<std::string>& s) -> Routine {
        s.push_back("inner begin");
        co_await waitFrame();
        s.push_back("inner end");
    };
    // The nested lambda is passed by value, so it lives in the outer routine's frame for as long
    // as the inner one runs.
    runner->startRoutine([](std::vector<std::string>& s, auto nested) -> Routine {
        co_await nested(s);
        s.push_back("outer after");
        co_await waitUntil([&s] { return s.size() > 10; });
        s.push_back("never");
    }(steps, inner));
    EXPECT_EQ(steps, (std::vector<std::string>{"inner begin"}));
    // A single frame both ends the inner routine and carries the outer one on to its next wait.
    frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"inner begin", "inner end", "outer after"}));
}

TEST_F(RoutineTest, EndsWithItsOwnerOrWhenItsObjectIsDeactivated) {
    // The loop below never ends by itself, so a set flag proves that the routine's frame was
    // destroyed from outside.
    struct Probe {
        bool* destroyed;
        ~Probe() { *destroyed = true; }
    };
    bool destroyedA = false, destroyedB = false;
    auto forever = [](bool* flag) -> Routine {
        Probe probe{flag};
        for (;;) co_await waitFrame();
    };
    GameObject* other = world.createObject("other");
    runner->startRoutine(forever(&destroyedA));
    other->addComponent<Runner>()->startRoutine(forever(&destroyedB));
    frames(2);
    object->setActive(false);
    world.destroy(other);
    frames(1);
    EXPECT_TRUE(destroyedA);
    EXPECT_TRUE(destroyedB);
    EXPECT_EQ(world.routines().count(), 0u);
}

TEST(Routine, AGameEndingMidRoutineUnwindsTheInnermostFirst) {
    struct Probe {
        const char* name;
        std::vector<std::string>& out;
        ~Probe() { out.push_back(name); }
    };
    // Declared outside the block because the probes write to it while the world is being
    // destroyed.
    std::vector<std::string> unwound;
    {
        support::TestWorld world;
        auto inner = [](std::vector<std::string>& out) -> Routine {
            Probe probe{"inner", out};
            for (;;) co_await waitFrame();
        };
        world.createObject("runner")->addComponent<Runner>()->startRoutine(
            [](std::vector<std::string>& out, auto nested) -> Routine {
                Probe probe{"outer", out};
                co_await nested(out);
            }(unwound, inner));
        world.tick(1.0 / 60);
    }
    // The inner routine goes first, since it may still refer to things that live in the outer
    // one's frame.
    EXPECT_EQ(unwound, (std::vector<std::string>{"inner", "outer"}));
}

TEST_F(RoutineTest, StopFromInsideAndFailuresAreContained) {
    MemoryLogSink logged(world.log());
    runner->startRoutine([](Runner* r, std::vector<std::string>& s) -> Routine {
        co_await waitFrame();
        // Stops the routine that is making the call. A running coroutine's frame cannot be
        // destroyed under it, so it carries on to its next wait and is not resumed after that.
        r->stopAllRoutines();
        s.push_back("runs to its next wait");
        co_await waitFrame();
        s.push_back("never");
    }(runner, steps));
    world.createObject("thrower")->addComponent<Runner>()->startRoutine([]() -> Routine {
        co_await waitFrame();
        // The exception ends this routine alone: it is logged, and the frames go on for the
        // others.
        throw std::runtime_error("boom");
    }());
    frames(3);
    EXPECT_EQ(steps, (std::vector<std::string>{"runs to its next wait"}));
    EXPECT_TRUE(logged.contains("routine failed: boom"));
}

}  // namespace
