/*
 * Drives a small world frame by frame and checks when component hooks run, and in which order.
 * Recorder components write their hooks to one shared journal, which the tests compare with the
 * expected sequence. Further tests cover immediate and delayed destruction, calls by method name,
 * look-ups, transform maths and the clamping of long frames. Creating, activating and adding act
 * at once, while start, update and the end of a destroyed object need a frame to pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

// Shared by all recorders, so that the order between different objects shows. The fixture empties
// it before each test.
std::vector<std::string> journal;

// Writes every hook it gets to the journal, as "<object>.<hook>".
class Recorder : public Component {
public:
    void awake() override {
        note("awake");
        if (onAwake) onAwake(*this);
    }
    void onEnable() override { note("enable"); }
    void start() override {
        note("start");
        if (onStart) onStart(*this);
    }
    void update() override {
        note("update");
        if (onUpdate) onUpdate(*this);
    }
    void onDisable() override { note("disable"); }
    void onDestroy() override {
        note("destroy");
        if (onDestroyed) onDestroyed(*this);
    }
    // Extra work a test hangs on a hook. It runs after the hook's own entry is written, so
    // whatever it causes appears later in the journal.
    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onDestroyed;

private:
    void note(const char* hook) { journal.push_back(gameObject().name() + "." + hook); }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    void frame() { world.tick(1.0 / 60); }
    support::TestWorld world;
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    GameObject* a = world.createObject("a");
    a->addComponent<Recorder>();
    // Both hooks ran inside addComponent, before any frame. A callback set on the returned
    // component is therefore too late for awake on an active object.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.awake", "a.enable"}));
    frame();
    frame();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.awake", "a.enable", "a.start", "a.update", "a.update"}));

    journal.clear();
    a->setActive(false);
    frame();
    a->setActive(true);
    frame();
    world.destroy(a);
    // The frame spent inactive wrote no update, and coming back brought neither a second awake nor
    // a second start. The destroy asked for just before has left no trace yet, as it waits for the
    // end of a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.enable", "a.update"}));
    frame();
    EXPECT_EQ(journal.back(), "a.destroy");
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivated) {
    GameObject* parent = world.createObject("parent");
    parent->setActive(false);
    GameObject* child = world.createObject("child", parent);
    child->addComponent<Recorder>();
    frame();
    EXPECT_TRUE(journal.empty());
    parent->setActive(true);
    // The hooks held back by the inactive parent run inside setActive, without a frame in between.
    EXPECT_EQ(journal, (std::vector<std::string>{"child.awake", "child.enable"}));
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(LifecycleTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    GameObject* spawner = world.createObject("spawner");
    auto* r = spawner->addComponent<Recorder>();
    frame();
    r->onUpdate = [&](Recorder&) {
        world.createObject("spawned")->addComponent<Recorder>();
        r->onUpdate = nullptr;
    };
    journal.clear();
    frame();
    // The new component wakes at once, in the middle of the spawner's update, but gets neither
    // start nor update in this frame.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"spawner.update", "spawned.awake", "spawned.enable"}));
    journal.clear();
    frame();
    // Starts come before all updates of the frame, so the newcomer starts ahead of the older
    // spawner's update.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"spawned.start", "spawner.update", "spawned.update"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateTakesEffectAtEndOfFrame) {
    GameObject* victim = world.createObject("victim");
    victim->addComponent<Recorder>();
    GameObject* killer = world.createObject("killer");
    auto* k = killer->addComponent<Recorder>();
    // A handle can be asked whether its object still lives, where the raw pointer would dangle
    // after the frame.
    Handle<GameObject> handle(victim);
    frame();
    k->onUpdate = [&](Recorder&) {
        world.destroy(handle.get());
        world.destroy(handle.get());  // twice is once
        EXPECT_TRUE(handle.alive());  // still there until the frame ends
    };
    journal.clear();
    frame();
    EXPECT_FALSE(handle.alive());
    // Destroying twice must not run the hook twice, hence a count and not a mere search.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "victim.destroy"), 1);
    EXPECT_EQ(world.find("victim"), nullptr);
    k->onUpdate = nullptr;
    frame();  // the victim's update slot is gone, nothing runs on freed memory
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    Handle<GameObject> timed(world.createObject("timed"));
    Handle<GameObject> early(world.createObject("early"));
    world.destroy(timed.get(), 0.5);
    world.destroy(early.get(), 0.5);
    world.destroy(early.get());  // already gone when its delay ends
    // With the scale at 0 the next 60 frames are one second of real time and none of game time.
    // The immediate destroy of "early" still goes through, while the 0.5 second delay of "timed"
    // does not advance.
    world.time().setTimeScale(0.f);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_TRUE(timed.alive());  // standing time holds it
    EXPECT_FALSE(early.alive());
    world.time().setTimeScale(1.f);
    // 29 frames make about 0.483 seconds, just short of the delay.
    for (int i = 0; i < 29; ++i) frame();
    EXPECT_TRUE(timed.alive());
    // The 30th frame brings the sum to about 0.5 and the 31st clearly past it, so rounding in the
    // added frame times cannot decide the result.
    frame();
    frame();
    EXPECT_FALSE(timed.alive());
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsTree) {
    GameObject* parent = world.createObject("parent");
    GameObject* child = world.createObject("child", parent);
    child->addComponent<Recorder>();
    Handle<GameObject> childHandle(child);
    // The component gets a handle of its own, to show that it goes along with its object.
    Handle<Recorder> recorder(child->getComponent<Recorder>());
    world.destroy(parent);
    frame();
    EXPECT_FALSE(childHandle.alive());
    EXPECT_FALSE(recorder.alive());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "child.destroy"), journal.end());
}

TEST_F(LifecycleTest, DisabledComponentsSkipUpdatesButKeepTheirObject) {
    GameObject* a = world.createObject("a");
    auto* r = a->addComponent<Recorder>();
    frame();
    journal.clear();
    r->setEnabled(false);
    frame();
    r->setEnabled(true);
    frame();
    // The frame while disabled adds nothing, and enabling again leads straight to update without
    // another start.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.enable", "a.update"}));
}

TEST_F(LifecycleTest, AComponentToggledInItsStartHookUpdatesOncePerFrame) {
    GameObject* a = world.createObject("a");
    // The component leaves and rejoins while its own start is still running. Were it then held
    // twice, the next frame would show "a.update" two times.
    a->addComponent<Recorder>()->onStart = [](Recorder& self) {
        self.gameObject().setActive(false);
        self.gameObject().setActive(true);
    };
    frame();
    journal.clear();
    frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.update"}));
    world.destroy(a);
    frame();
    frame();  // no update list still holds the freed component
}

TEST_F(LifecycleTest, AnActivatedTreeIsActiveThroughoutWhenItsHooksRun) {
    GameObject* parent = world.createObject("parent");
    parent->setActive(false);
    world.createObject("child", parent)->addComponent<Recorder>();
    std::size_t seen = 0;
    // Setting the callback after addComponent works here only because the parent is inactive and
    // has not woken yet.
    parent->addComponent<Recorder>()->onAwake = [&](Recorder& self) {
        seen = self.gameObject().getComponentsInChildren<Recorder>().size();
    };
    parent->setActive(true);
    // The parent's own recorder and the child's: the child has to count as active already when the
    // parent's awake runs.
    EXPECT_EQ(seen, 2u);
}

TEST_F(LifecycleTest, ComponentsAddedByTheHooksOfADyingObjectDieWithIt) {
    GameObject* a = world.createObject("a");
    a->addComponent<Recorder>()->onDestroyed = [](Recorder& self) {
        // The added recorders have no callback themselves, so the chain ends after one round.
        for (int i = 0; i < 8; ++i) self.gameObject().addComponent<Recorder>();
    };
    world.destroy(a);
    frame();
    // One for the first recorder and one for each of the eight it added while dying.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.destroy"), 9);
}

class Greeter : public Component {
public:
    static void describe(ClassBuilder<Greeter>& c) {
        // Only methods named here can be reached by text. One takes no argument and the other
        // takes the text of the message.
        c.method("Wave", &Greeter::Wave).method("Say", &Greeter::Say);
    }
    void Wave() { heard.push_back("wave"); }
    void Say(std::string_view text) { heard.push_back("say:" + std::string(text)); }
    std::vector<std::string> heard;
};

TEST_F(LifecycleTest, NamedMethodsAreCalledWithOrWithoutText) {
    GameObject* a = world.createObject("a");
    auto* g = a->addComponent<Greeter>();
    EXPECT_TRUE(a->sendMessage("Wave"));
    EXPECT_TRUE(a->sendMessage("Say", "hi"));
    EXPECT_TRUE(a->sendMessage("Say"));
    EXPECT_FALSE(a->sendMessage("Dance"));
    // A message sent without text reaches Say as an empty string, and "Dance" has left nothing
    // behind.
    EXPECT_EQ(g->heard, (std::vector<std::string>{"wave", "say:hi", "say:"}));
    EXPECT_EQ(g->className(), "Greeter");
}

TEST_F(LifecycleTest, HostCallsArriveAtTheStartOfTheNextFrame) {
    GameObject* receiver = world.createObject("Receiver");
    auto* g = receiver->addComponent<Greeter>();
    // In place before the calls are posted, so that it catches the line about the receiver nobody
    // finds.
    MemoryLogSink logged(world.log());
    world.hostCalls().post({"Receiver", "Say", "ok"});
    world.hostCalls().post({"Nobody", "Say", "lost"});
    EXPECT_TRUE(g->heard.empty());
    frame();
    EXPECT_EQ(g->heard, (std::vector<std::string>{"say:ok"}));
    // The one line belongs to "Nobody"; the delivered call logs nothing.
    EXPECT_EQ(logged.lines().size(), 1u);
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject* parent = world.createObject("parent");
    GameObject* child = world.createObject("child", parent);
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalEulerAngles({0, 90, 0});
    child->transform().setLocalPosition({0, 0, 1});
    glm::vec3 p = child->transform().position();
    // A heading of 90 turns the child's local +Z into +X, so it stands at 10 + 1 = 11 on x and at
    // 0 on z.
    EXPECT_NEAR(p.x, 11, 1e-5);
    EXPECT_NEAR(p.z, 0, 1e-5);
    child->transform().setPosition({0, 5, 0});
    EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(0, 5, 0)), 0, 1e-5);
    // With true the world position is kept, so the local one has to be worked out anew for life
    // without a parent.
    child->setParent(nullptr, true);
    EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(0, 5, 0)), 0, 1e-5);
    // The detached child now stands beside its former parent as a root.
    EXPECT_EQ(world.activeScene().roots().size(), 2u);
}

TEST_F(LifecycleTest, LookAtTurnsForwardToTheTargetEvenAlongTheUpAxis) {
    Transform& t = world.createObject("eye")->transform();
    t.setPosition({1, 2, 3});
    // Straight up and down are the hard cases, as a direction along the up axis leaves the
    // sideways axis undefined; the last one is only nearly so. Each turn starts from the rotation
    // the one before left behind.
    for (glm::vec3 dir : {glm::vec3(1, 0, 1), glm::vec3(0, -1, 0), glm::vec3(0, 1, 0),
                          glm::vec3(0, -1, 0), glm::vec3(0.001f, 1, 0)}) {
        t.lookAt(t.position() + 5.f * dir);
        EXPECT_NEAR(glm::distance(t.forward(), glm::normalize(dir)), 0, 1e-5)
            << dir.x << "," << dir.y << "," << dir.z;
        // A rotation that drifts from unit length would also scale what it turns.
        EXPECT_NEAR(glm::length(t.rotation()), 1, 1e-5);
    }
}

TEST_F(LifecycleTest, LookUpsByNameTagAndType) {
    GameObject* a = world.createObject("a");
    GameObject* b = world.createObject("b", a);
    b->setTag("Player");
    b->addComponent<Greeter>();
    EXPECT_EQ(world.find("b"), b);
    EXPECT_EQ(world.find("a/b"), b);
    EXPECT_EQ(world.findWithTag("Player"), b);
    EXPECT_EQ(world.findObjectOfType<Greeter>(), b->getComponent<Greeter>());
    b->setActive(false);
    // Look-ups pass over inactive objects, and only the explicit true in the last one brings them
    // back in.
    EXPECT_EQ(world.find("b"), nullptr);
    EXPECT_EQ(world.findWithTag("Player"), nullptr);
    EXPECT_EQ(world.findObjectOfType<Greeter>(), nullptr);
    EXPECT_NE(world.findObjectOfType<Greeter>(true), nullptr);
}

TEST_F(LifecycleTest, LongFramesAreClampedForGameTimeOnly) {
    world.time().setTimeScale(2);
    world.tick(5.0);
    EXPECT_DOUBLE_EQ(world.time().realtime(), 5.0);
    // The clamp comes before the scale: the 5 second frame is cut to kMaxGameDelta and then
    // doubled, while real time keeps all 5 seconds.
    EXPECT_DOUBLE_EQ(world.time().time(), 2 * Time::kMaxGameDelta);
    world.time().setTimeScale(0);
    world.tick(0.5);
    EXPECT_DOUBLE_EQ(world.time().deltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(world.time().unscaledDeltaTime(), 0.5);
}

}  // namespace

namespace {

TEST(Transform, EulerAnglesReadBackAsTheyWereSetWithTheHeadingAllTheWayRound) {
    support::TestWorld world;
    Transform& t = world.createObject("o")->transform();
    // Angles are given from 0 to 360, so reading 300 back as -60 would fail. Headings such as 120
    // and 200 lie past a quarter turn, where an arcsine alone would fold them back.
    const glm::vec3 cases[] = {{0, 120, 0}, {0, 270, 0}, {30, 200, 0}, {10, 350, 45}, {300, 90, 5}};
    for (const glm::vec3& angles : cases) {
        t.setLocalEulerAngles(angles);
        glm::vec3 back = t.localEulerAngles();
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(back[i], angles[i], 1e-3) << "axis " << i << " of " << angles.y;
    }
    // Y turns about the world up axis: a heading of 90 faces +X.
    t.setEulerAngles({0, 90, 0});
    EXPECT_NEAR(glm::distance(t.forward(), glm::vec3(1, 0, 0)), 0, 1e-5);
    // The heading is applied last, so a pitch tilts along the heading.
    t.setEulerAngles({-30, 90, 0});
    // A negative pitch looks up: 30 degrees give y = sin 30 = 0.5 and leave x = cos 30, about
    // 0.87, along the heading.
    EXPECT_GT(t.forward().y, 0.4f);
    EXPECT_GT(t.forward().x, 0.8f);
}

}  // namespace
