/*
 * Drives Touches with made-up finger ids over two boxes and compares the exact order of pointer
 * events the boxes receive. Each handler appends a line such as "a.down" to one shared list, which
 * the set-up empties so that no test sees another's events. Box a covers x from 0 to 100 and b
 * from 200 to 300, so x = 50 hits a, 250 hits b and 150 hits neither.
 */
#include "engine/ui/touches.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/pointer.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

std::vector<std::string> got;

class Control : public Component {
public:
    void note(const char* phase) { got.push_back(gameObject().name() + "." + phase); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
};

class TouchesTest : public testing::Test {
protected:
    void SetUp() override {
        got.clear();
        auto& root = ui.make(canvas({box("a", {0, 0}, {100, 100}, {image()}),
                                     box("b", {200, 0}, {100, 100}, {image()})}));
        for (const char* name : {"a", "b"}) root.find(name)->addComponent<Control>();
        ui.frame();
    }
    UiWorld ui;
    // Built from the world inside ui, so it must stay declared after it.
    Touches touches{ui.world};
};

// Each id is a finger of its own: one holds a while another taps b, and a
// lifted finger leaves what it was over.
TEST_F(TouchesTest, FingersByTheirIdsHoldAndTapAtOnce) {
    EXPECT_TRUE(touches.down(7, {50, 50}));
    EXPECT_TRUE(touches.down(-3, {250, 50}));
    EXPECT_TRUE(touches.up(-3, {250, 50}));
    EXPECT_EQ(got, std::vector<std::string>(
                       {"a.enter", "a.down", "b.enter", "b.down", "b.up", "b.click", "b.exit"}));
    EXPECT_TRUE(touches.isDown(7));
    EXPECT_FALSE(touches.isDown(-3));
}

TEST_F(TouchesTest, AnIdNotDownAndAFingerPastTheMostAreRefused) {
    EXPECT_FALSE(touches.move(1, {50, 50}));
    EXPECT_FALSE(touches.up(1, {50, 50}));
    EXPECT_FALSE(touches.cancel(1));
    // The ids 0, 1000, 2000 and so on show that an id need not be below kMost. At x = 150 each
    // finger takes a place without causing an event, and id 1 stays unused, so its refusal below
    // comes from the count alone.
    for (std::int64_t id = 0; id < std::int64_t(Touches::kMost); ++id)
        EXPECT_TRUE(touches.down(id * 1000, {150, 50}));
    EXPECT_FALSE(touches.down(1, {50, 50}));
    EXPECT_EQ(touches.count(), Touches::kMost);
    EXPECT_TRUE(got.empty());
    // Lifting one finger frees a place, and the id refused above now gets in.
    EXPECT_TRUE(touches.up(0, {150, 50}));
    EXPECT_TRUE(touches.down(1, {50, 50}));
}

// An id down again (its up was lost) and the app going to the background let
// go without a click.
TEST_F(TouchesTest, ADownAgainAndCancellingEveryFingerLetGoWithoutAClick) {
    touches.down(1, {50, 50});
    // The repeated down first ends the press on a, with an up and an exit, and then starts one on
    // b, so the count stays at 1.
    touches.down(1, {250, 50});
    EXPECT_EQ(touches.count(), 1u);
    touches.down(2, {50, 50});
    touches.cancelAll();
    EXPECT_EQ(touches.count(), 0u);
    EXPECT_EQ(got, std::vector<std::string>({"a.enter", "a.down", "a.up", "a.exit", "b.enter",
                                             "b.down", "a.enter", "a.down", "b.up", "b.exit",
                                             "a.up", "a.exit"}));
}

}  // namespace
