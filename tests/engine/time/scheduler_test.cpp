/*
 * Checks delayed and repeated calls on a world whose time moves only when a test ticks it. Calls
 * are queued either by method name through a component or as callables handed straight to the
 * world's scheduler. Each run of the named method adds an entry to a list, and the tests judge by
 * the length of that list after a known number of frames.
 */
#include <gtest/gtest.h>

#include "engine/core/field_codec.hpp"
#include "engine/time/scheduler.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

class Caller : public Component {
public:
    static void describe(ClassBuilder<Caller>& c) { c.method("Ring", &Caller::Ring); }
    void Ring() { rings.push_back(tree().time().realtime()); }
    std::vector<double> rings;
};

class SchedulerTest : public ::testing::Test {
protected:
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.tick(1.0 / 60);
    }
    support::TestWorld world;
    Caller* caller = world.createObject("caller")->addComponent<Caller>();
};

TEST_F(SchedulerTest, InvokesByNameAfterTheDelayInTheChosenTime) {
    caller->invoke("Ring", 0.5);
    EXPECT_TRUE(caller->isInvoking("Ring"));
    world.time().setTimeScale(0);
    // A whole second of real time passes here, but at scale 0 the game-time delay of 0.5 s does
    // not shrink.
    frames(60);
    EXPECT_TRUE(caller->rings.empty());
    world.time().setTimeScale(1);
    // 29 frames make 0.483 s, just short of the delay; the 30th reaches it.
    frames(29);
    EXPECT_TRUE(caller->rings.empty());
    frames(1);
    ASSERT_EQ(caller->rings.size(), 1u);
    EXPECT_FALSE(caller->isInvoking("Ring"));

    caller->invoke("Ring", 0.25, TimeStream::Real);
    world.time().setTimeScale(0);
    // 15 / 60 is 0.25 s, counted in real time although the scale is 0.
    frames(15);
    EXPECT_EQ(caller->rings.size(), 2u);
}

TEST_F(SchedulerTest, RepeatsUntilCancelledAndDiesWithItsOwner) {
    caller->invokeRepeating("Ring", 0.1, 0.2);
    frames(60);  // 0.1, 0.3, 0.5, 0.7, 0.9
    EXPECT_EQ(caller->rings.size(), 5u);
    caller->cancelInvoke("Ring");
    frames(60);
    EXPECT_EQ(caller->rings.size(), 5u);

    int calls = 0;
    world.scheduler().add(caller, {[&] { ++calls; }, 0.1}, world.time());
    // The owner goes before the 0.1 s are up, so the call is dropped with it.
    world.destroy(&caller->gameObject());
    frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(SchedulerTest, DueCallsRunEarliestFirstAndMayScheduleMore) {
    std::vector<int> order;
    world.scheduler().add(nullptr, {[&] { order.push_back(2); }, 0.2}, world.time());
    world.scheduler().add(
        nullptr,
        {[&] {
             order.push_back(1);
             world.scheduler().add(nullptr, {[&] { order.push_back(3); }, 0}, world.time());
         },
         0.1},
        world.time());
    // One tick makes both calls due, and the one added last, due at 0.1, must run first.
    world.tick(0.25);
    world.tick(0.01);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SchedulerTest, UnknownMethodsAreLoggedNotScheduled) {
    MemoryLogSink logged(world.log());
    EXPECT_EQ(caller->invoke("Nothing", 1), 0u);
    EXPECT_TRUE(logged.contains("no method \"Nothing\" on Caller"));
}

}  // namespace
