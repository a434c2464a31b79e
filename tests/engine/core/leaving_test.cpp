/*
 * Checks what stops when a scene is left and what goes on. The fixture puts one busy component in
 * the scene "Mission" and one on an object kept across loads, both with a timed call, a routine
 * and a tween under way. Leaving the scene, directly or through a load, must silence the first and
 * not the second, and must be announced once. Buttons are held to the same rule for taps and
 * clicks.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/resources/resources.hpp"
#include "engine/time/routine.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/register_ui.hpp"
#include "support/test_world.hpp"

using namespace engine;
using nlohmann::json;

namespace {

// Keeps a timed call, a routine and a tween of its own going, and counts
// what of it ran.
class Busy : public Component {
public:
    // invoke finds the method by this name, so the text has to match the one in keepBusy.
    static void describe(ClassBuilder<Busy>& c) { c.method("Ring", &Busy::Ring); }
    void Ring() { ++rings; }
    Routine tick() {
        for (;;) {
            ++steps;
            co_await waitFrame();
        }
    }
    // The call falls due after 0.5 seconds and the tween lasts as long, while the routine has no
    // end of its own and stops only from outside.
    void keepBusy() {
        invoke("Ring", 0.5);
        startRoutine(tick());
        support::WorldView(world()).tweens().value(this, 0.f, 1.f, 0.5f,
                                                   [this](float) { ++tweened; });
    }
    int rings = 0, steps = 0, tweened = 0;
};

class LeavingTest : public ::testing::Test {
protected:
    // Static because it runs in the initializer of world, before SetUp, and the classes are
    // registered before any scene uses them.
    static std::shared_ptr<Resources> content() {
        registerUiComponents();
        registerComponents<Busy>();
        auto r = std::make_shared<Resources>();
        r->setBuildList({"Mission", "Menu"});
        r->addScene("Mission", json::parse(R"({"objects": [{"name": "Here"}]})"));
        r->addScene("Menu", json::parse(R"({"objects": []})"));
        return r;
    }
    void SetUp() override {
        // The first frame loads "Mission". Objects made after it belong to that scene, which is
        // why the tests expect its name in the list of scenes left.
        world.tick(kFrame);
        world.sceneLeaving.connect([this](Scene& s) { left.push_back(s.name()); });
        here = world.createObject("Busy")->addComponent<Busy>();
        GameObject* kept = world.createObject("Kept");
        world.dontDestroyOnLoad(*kept);
        persistent = kept->addComponent<Busy>();
        here->keepBusy();
        persistent->keepBusy();
        world.tick(kFrame);
    }
    void run(double seconds) {
        // Rounded because the quotient may fall just short of a whole number: 0.6 seconds must
        // give 36 frames, not 35.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) world.tick(kFrame);
    }

    static constexpr double kFrame = 1.0 / 60;
    support::TestWorld world{WorldOptions{.resources = content()}};
    Busy* here = nullptr;
    Busy* persistent = nullptr;
    std::vector<std::string> left;
};

TEST_F(LeavingTest, NothingOfALeftSceneFiresWhileTheRestRunsOn) {
    int steps = here->steps, tweened = here->tweened;
    world.leaveScene();
    EXPECT_TRUE(world.activeScene().leaving());
    EXPECT_EQ(left, std::vector<std::string>{"Mission"});

    here->keepBusy();  // nothing new starts either
    EXPECT_EQ(here->steps, steps);
    // An id of 0 means that no call was scheduled.
    EXPECT_EQ(here->invoke("Ring", 0.1), 0u);
    run(1.0);
    EXPECT_EQ(here->rings, 0);
    EXPECT_EQ(here->steps, steps);
    EXPECT_EQ(here->tweened, tweened);
    EXPECT_EQ(world.tweens().count(), 0u);  // the persistent one is done by now

    EXPECT_EQ(persistent->rings, 1);
    // The run alone is 60 frames and SetUp added one more. The tween covers about 30 frames, so
    // more than 20 calls leaves room at its ends.
    EXPECT_GT(persistent->steps, 60);
    EXPECT_GT(persistent->tweened, 20);

    world.leaveScene();  // said once
    EXPECT_EQ(left.size(), 1u);
}

TEST_F(LeavingTest, ALoadLeavesTheSceneAtOnceAndTheNewOneStartsAfresh) {
    world.loadScene("Menu");
    EXPECT_TRUE(world.activeScene().leaving());
    world.tick(kFrame);  // work that falls due in the same frame does not run
    EXPECT_EQ(world.activeScene().name(), "Menu");
    EXPECT_FALSE(world.activeScene().leaving());
    EXPECT_EQ(left, std::vector<std::string>{"Mission"});
    // The new scene needs a component of its own, as the old one went with "Mission". Its call is
    // due at 0.5 seconds, inside the 0.6 that are run.
    Busy* next = world.createObject("Busy")->addComponent<Busy>();
    next->keepBusy();
    run(0.6);
    EXPECT_EQ(next->rings, 1);
    EXPECT_GT(next->steps, 30);

    // A scene that is not in the build loads nothing, and nothing is left.
    world.loadScene("Nowhere");
    EXPECT_FALSE(world.activeScene().leaving());
    EXPECT_EQ(left.size(), 1u);
}

TEST_F(LeavingTest, ALeftScenesObjectsTakeNoInput) {
    GameObject* o = world.createObject("Ok");
    auto* button = o->addComponent<Button>();
    GameObject* k = world.createObject("KeptOk");
    world.dontDestroyOnLoad(*k);
    auto* kept = k->addComponent<Button>();
    int clicks = 0;
    button->onClick.add([&] { ++clicks; });
    kept->onClick.add([&] { ++clicks; });
    world.leaveScene();
    EXPECT_TRUE(inert(*o));
    EXPECT_EQ(tap(*o), TapResult::NotInteractable);
    // Calling click directly goes round the tap, and it still has to reach no listener.
    button->click();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(tap(*k), TapResult::Done);
    // Both buttons add to the same counter, so 1 is the kept button's tap alone.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
