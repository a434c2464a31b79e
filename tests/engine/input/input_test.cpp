/*
 * Drives the input service as a host would, setting keys, axes and look turns between ticks, and
 * checks what code inside and outside the frame reads back. A change set between two ticks shows
 * in the next one, so the tests pair each step with a tick and then compare a frame-by-frame
 * record. Two watching components stand in for the whole world: both must see the same state in a
 * frame, whichever is updated first.
 */
#include "engine/input/input.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "support/test_world.hpp"

namespace {

using engine::Input;

// Records, every frame, what a component sees of the Space key.
class SpaceWatcher : public engine::Component {
public:
    // One frame's answers, copied out during update() because the edges are gone a frame later.
    struct Seen {
        bool held, down, up;
    };
    void update() override {
        auto& input = tree().service<Input>();
        seen.push_back({input.getKey("Space"), input.getKeyDown("Space"), input.getKeyUp("Space")});
    }
    std::vector<Seen> seen;
};

class InputTest : public ::testing::Test {
protected:
    support::TestWorld world;
    Input& input = world.service<Input>();
};

TEST_F(InputTest, EdgesLastOneFrameForEveryComponent) {
    // Two watchers, so that an edge used up by the first reader would show as missing in the
    // second.
    auto* first = world.createObject("a")->addComponent<SpaceWatcher>();
    auto* second = world.createObject("b")->addComponent<SpaceWatcher>();
    world.tick(1.0 / 60);

    // Set after the first tick, so the press belongs to the second frame, s[1], and the release
    // below to the fourth, s[3].
    ASSERT_TRUE(input.setKey("Space", true));
    world.tick(1.0 / 60);
    world.tick(1.0 / 60);
    input.setKey("Space", false);
    world.tick(1.0 / 60);
    world.tick(1.0 / 60);

    for (auto* watcher : {first, second}) {
        ASSERT_EQ(watcher->seen.size(), 5u);
        const auto& s = watcher->seen;
        // Frame by frame: untouched, pressed, still held, released, idle. The down and up edges
        // show in one frame each, while held spans two.
        EXPECT_FALSE(s[0].held || s[0].down || s[0].up);
        EXPECT_TRUE(s[1].held && s[1].down && !s[1].up);
        EXPECT_TRUE(s[2].held && !s[2].down && !s[2].up);
        EXPECT_TRUE(!s[3].held && !s[3].down && s[3].up);
        EXPECT_FALSE(s[4].held || s[4].down || s[4].up);
    }
}

TEST_F(InputTest, RepeatedStateMakesNoNewEdge) {
    input.setKey("Space", true);
    world.tick(1.0 / 60);
    EXPECT_TRUE(input.getKeyDown("Space"));
    // Setting a key that is already down, as a keyboard's auto-repeat does, must not count as a
    // second press.
    input.setKey("Space", true);
    world.tick(1.0 / 60);
    EXPECT_FALSE(input.getKeyDown("Space"));
    EXPECT_TRUE(input.getKey("Space"));
}

// A tap shorter than a frame would be lost if only the last state counted; both edges are kept
// although the key is already up when the frame reads it.
TEST_F(InputTest, PressAndReleaseBetweenFramesShowsBothEdges) {
    input.setKey("E", true);
    input.setKey("E", false);
    world.tick(1.0 / 60);
    EXPECT_TRUE(input.getKeyDown("E"));
    EXPECT_TRUE(input.getKeyUp("E"));
    EXPECT_FALSE(input.getKey("E"));
}

TEST_F(InputTest, UnknownNamesAreRefused) {
    EXPECT_FALSE(input.setKey("Q", true));
    EXPECT_FALSE(input.getKey("Q"));
    EXPECT_FALSE(input.setAxis("Diagonal", 1));
    EXPECT_EQ(input.getAxis("Diagonal"), 0.f);
    // The count has to change together with the key table; the loop at the end checks that every
    // listed name is accepted.
    EXPECT_EQ(Input::keyNames().size(), 17u);
    EXPECT_TRUE(Input::isKey("LeftShift"));
    EXPECT_TRUE(Input::isKey("Back"));
    // Names close to a key's: its first letter, a part of it, more than it, another case.
    for (const char* name : {"", "L", "Left ", "Lef", "LeftShif", "w", "Vert", "Verticals"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(input.setKey(name, true));
        EXPECT_FALSE(input.setAxis(name, 1));
        EXPECT_EQ(input.getAxis(name), 0.f);
    }
    for (std::string_view key : Input::keyNames()) EXPECT_TRUE(input.setKey(key, true)) << key;
}

TEST_F(InputTest, AxesFollowKeys) {
    struct Case {
        std::vector<const char*> keys;
        float vertical, horizontal;
    };
    // Opposite keys cancel to 0, two keys for the same direction still give 1 and not 2, and the
    // two axes do not affect each other.
    const std::vector<Case> cases = {
        {{}, 0, 0},        {{"W"}, 1, 0},      {{"Up"}, 1, 0},      {{"S"}, -1, 0},
        {{"Down"}, -1, 0}, {{"D"}, 0, 1},      {{"Right"}, 0, 1},   {{"A"}, 0, -1},
        {{"Left"}, 0, -1}, {{"W", "S"}, 0, 0}, {{"W", "Up"}, 1, 0}, {{"W", "A"}, 1, -1},
    };
    for (const auto& c : cases) {
        // A new world for each case, as keys set in one would still be down in the next.
        support::TestWorld fresh;
        auto& keys = fresh.service<Input>();
        for (const char* k : c.keys) keys.setKey(k, true);
        SCOPED_TRACE(::testing::PrintToString(c.keys));
        EXPECT_EQ(keys.getAxis("Vertical"), c.vertical);
        EXPECT_EQ(keys.getAxis("Horizontal"), c.horizontal);
    }
}

// A value set directly wins over the keys: W alone would give 1, yet -0.5 holds over two frames.
// Values are clamped, so 3 reads as 1.
TEST_F(InputTest, AxisValueHoldsUntilSetAgainOrReleased) {
    input.setKey("W", true);
    ASSERT_TRUE(input.setAxis("Vertical", -0.5f));
    world.tick(1.0 / 60);
    world.tick(1.0 / 60);
    EXPECT_EQ(input.getAxis("Vertical"), -0.5f);
    input.setAxis("Vertical", 3.f);
    EXPECT_EQ(input.getAxis("Vertical"), 1.f);
    EXPECT_EQ(input.getAxis("Horizontal"), 0.f);
    // With the set value gone the axis follows its keys again, and W is still down, hence 1.
    input.releaseAxis("Vertical");
    EXPECT_EQ(input.getAxis("Vertical"), 1.f);
}

// Turns added between frames and during one are that next frame's, for every
// component, and are gone the frame after.
TEST_F(InputTest, LookTurnsAddUpForTheNextFrameOnly) {
    struct Watcher : engine::Component {
        std::vector<glm::vec2> seen;
        void update() override { seen.push_back(tree().service<Input>().look()); }
    };
    auto* first = world.createObject("a")->addComponent<Watcher>();
    auto* second = world.createObject("b")->addComponent<Watcher>();
    world.tick(1.0 / 60);
    input.addLook({10.f, -2.f});
    input.addLook({5.f, 1.f});
    world.tick(1.0 / 60);
    world.tick(1.0 / 60);
    // Comes after a frame without turns, so the last record must be this turn alone and not a sum
    // with the earlier 15.
    input.addLook({1.f, 0.f});
    world.tick(1.0 / 60);
    for (auto* watcher : {first, second}) {
        ASSERT_EQ(watcher->seen.size(), 4u);
        EXPECT_EQ(watcher->seen[0], glm::vec2(0.f));
        EXPECT_EQ(watcher->seen[1], glm::vec2(15.f, -1.f));
        EXPECT_EQ(watcher->seen[2], glm::vec2(0.f));
        EXPECT_EQ(watcher->seen[3], glm::vec2(1.f, 0.f));
    }
}

}  // namespace
