/*
 * Checks how an Animator moves between named states on separate layers: by play() calls, by
 * parameters and triggers, and by elapsed time. The fixture builds one fighter from JSON in a
 * fresh world for each test; its tests set parameters or call play(), tick the world in quarter
 * seconds and read the state and normalized time back. A memory sink collects the world's log,
 * where wrong calls and wrong content show up as messages.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/animation_components.hpp"
#include "support/test_world.hpp"

using namespace engine;
using nlohmann::json;

namespace {

// A fighter's controller: Move picks idle, walk or run; the Punch trigger
// plays a punch that goes back to idle when it has played once.
const char* kFighter = R"({"name": "Fighter", "components": [{"type": "Animator",
    "states": ["Idle", "Walk", "Run", {"name": "Punch", "length": 0.5},
               {"name": "Empty", "layer": 1}, {"name": "Wave", "layer": 1, "length": 2}],
    "defaultStates": ["Idle"],
    "transitions": [
        {"to": "Punch", "trigger": "Punch"},
        {"from": "Punch", "to": "Idle", "exitTime": 1},
        {"from": "Idle", "to": "Walk", "parameter": "Move", "equals": 1},
        {"from": "Walk", "to": "Idle", "parameter": "Move", "equals": 0},
        {"to": "Run", "parameter": "Move", "equals": 2}]}]})";

bool mentions(const MemoryLogSink& log, std::string_view text) {
    for (const auto& line : log.lines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        // The types have to be registered before the JSON is read, since the Animator is created
        // there by its type name.
        registerAnimationComponents();
        fighter = world.instantiateData(json::parse(kFighter));
        animator = fighter->getComponent<Animator>();
    }
    void seconds(double s) {
        // Whole quarter-second ticks, a step that adds up without rounding: seconds(0.5) is 2
        // ticks, and a remainder below 0.25 is dropped.
        for (int i = 0; i < int(s * 4); ++i) world.tick(0.25);
    }

    support::TestWorld world;
    // Declared after world, whose log it is built from, since members are initialised in this
    // order.
    MemoryLogSink log{world.log()};
    GameObject* fighter = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EachLayerHasItsOwnStateAndTime) {
    ASSERT_NE(animator, nullptr);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(animator->layerCount(), 2);
    EXPECT_EQ(animator->currentState(0), "Idle");
    EXPECT_EQ(animator->currentState(1), "Empty");  // the layer's first state
    EXPECT_EQ(animator->currentState(2), "");

    animator->play("Wave", 1);
    seconds(1);
    EXPECT_TRUE(animator->isInState("Wave", 1));
    EXPECT_TRUE(animator->isInState("Idle", 0));
    // Wave is 2 seconds long, so 1 second is half of it. Idle gives no length and is at 1 after
    // the same second, so its length defaults to 1 second.
    EXPECT_FLOAT_EQ(animator->normalizedTime(1), 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(0), 1.f);

    // Playing the current state again does not restart it.
    animator->play("Wave", 1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(1), 0.5f);

    // Game time, times the animator's speed.
    world.time().setTimeScale(0);
    seconds(1);
    EXPECT_FLOAT_EQ(animator->normalizedTime(1), 0.5f);
    world.time().setTimeScale(1);
    animator->speed = 2;
    seconds(0.5);
    // Half a second at speed 2 is 1 second of animation, half of Wave's length: 0.5 + 0.5 = 1.
    EXPECT_FLOAT_EQ(animator->normalizedTime(1), 1.f);

    // Switching the object off and on drops the state reached by play(): layer 1 goes from Wave
    // back to its first state.
    fighter->setActive(false);
    fighter->setActive(true);
    EXPECT_EQ(animator->currentState(1), "Empty");
}

TEST_F(AnimatorTest, UnknownStateIsAWarningAndChangesNothing) {
    animator->play("Walk");
    animator->play("Fly");
    animator->play("Wave", 0);  // a state of another layer
    animator->play("Idle", 7);
    EXPECT_EQ(animator->currentState(0), "Walk");
    EXPECT_EQ(animator->currentState(1), "Empty");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_TRUE(mentions(log, "no state \"Fly\" in layer 0"));
    EXPECT_TRUE(mentions(log, "no state \"Idle\" in layer 7"));
}

TEST_F(AnimatorTest, ParametersDefaultToZero) {
    EXPECT_EQ(animator->getInteger("Move"), 0);
    // Grounded appears nowhere in the controller, so a parameter needs no declaration to be read
    // or set.
    EXPECT_FALSE(animator->getBool("Grounded"));
    animator->setInteger("Move", 2);
    animator->setBool("Grounded", true);
    EXPECT_EQ(animator->getInteger("Move"), 2);
    EXPECT_TRUE(animator->getBool("Grounded"));
    animator->setBool("Grounded", false);
    EXPECT_FALSE(animator->getBool("Grounded"));
}

TEST_F(AnimatorTest, ParametersDriveTransitions) {
    auto frameWith = [&](int move) {
        animator->setInteger("Move", move);
        world.tick(0.25);
        return animator->currentState();
    };
    EXPECT_EQ(frameWith(0), "Idle");
    EXPECT_EQ(frameWith(1), "Walk");
    EXPECT_EQ(frameWith(0), "Idle");
    EXPECT_EQ(frameWith(2), "Run");
    EXPECT_EQ(frameWith(2), "Run");
    // The tick that enters Run leaves its time at 0; the second adds 0.25 of its 1 second length.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);  // not restarted by its own transition
    EXPECT_EQ(frameWith(0), "Run");                      // no way back from Run but a punch

    animator->setTrigger("Punch");
    EXPECT_EQ(frameWith(0), "Punch");
    // Taking the transition uses the trigger up, so Punch is not entered again after it returns to
    // Idle.
    EXPECT_FALSE(animator->getBool("Punch"));
    // Punch lasts 0.5 seconds: one tick brings it to 0.5, the second to 1, its exitTime. Move is
    // still 0 then, so Idle is not left for Run at once.
    seconds(0.25);
    EXPECT_TRUE(animator->isInState("Punch"));
    seconds(0.25);
    EXPECT_TRUE(animator->isInState("Idle"));
    EXPECT_EQ(animator->currentState(1), "Empty");
}

TEST(AnimatorContent, MistakesAreReported) {
    registerAnimationComponents();
    support::TestWorld world;
    MemoryLogSink log(world.log());
    world.instantiateData(json::parse(R"({"name": "Bad", "components": [{"type": "Animator",
        "states": ["Idle", {"name": "Zero", "length": 0}, {"layer": 1}, 3],
        "transitions": [{"to": "Walk", "parameter": "Move"}, {"to": "Idle", "parameter": "A", "trigger": "B"},
                        {"parameter": "Move"}, {"to": "Idle", "speed": 1}]}]})"));
    // Each text answers a mistake planted above; the order and number of the messages are left
    // open.
    for (const char* expected :
         {"a length is more than 0", "expected a state name", "names an unknown state",
          "a parameter or a trigger, not both", "expected {\"to\"", "unknown key \"speed\""})
        EXPECT_TRUE(mentions(log, expected)) << expected;
}

TEST(AnimatorContent, ALayerOutOfRangeIsReportedAndNotKept) {
    registerAnimationComponents();
    support::TestWorld world;
    MemoryLogSink log(world.log());
    // A typo in a layer would otherwise size the animator by it, frame after frame.
    GameObject* o = world.instantiateData(json::parse(R"({"name": "Typo", "components": [
        {"type": "Animator", "states": ["Idle", {"name": "Wave", "layer": 100000000},
                                        {"name": "Back", "layer": -1}]}]})"));
    auto* animator = o->getComponent<Animator>();
    EXPECT_TRUE(mentions(log, "state \"Wave\": a layer is"));
    EXPECT_TRUE(mentions(log, "state \"Back\": a layer is"));
    EXPECT_EQ(animator->layerCount(), 1);
    animator->play("Back", -1);  // no state is left in a layer below 0
    EXPECT_TRUE(mentions(log, "no state \"Back\" in layer -1"));
}

}  // namespace
