#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/touches.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

std::vector<std::string> got;

// Records every phase it gets, with its object's name.
class Control : public Component {
public:
    void note(const char* phase) { got.push_back(gameObject().name() + "." + phase); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
};

// Two controls side by side, the second with a caption child that takes the
// pointer too, and a third over half of the first.
class FingerTest : public testing::Test {
protected:
    void SetUp() override {
        got.clear();
        auto& root = ui.make(canvas({
            box("a", {0, 0}, {100, 100}, {image()}),
            box("b", {200, 0}, {100, 100}, {image()},
                {box("caption", {10, 10}, {50, 20}, {image()})}),
            box("c", {50, 0}, {50, 100}, {image()}),
        }));
        for (const char* name : {"a", "b", "c"}) root.find(name)->addComponent<Control>();
        button = root.find("c")->addComponent<Button>();
        ui.frame();
    }
    UiWorld ui;
    Finger finger{ui.world};
    Button* button;
};

TEST_F(FingerTest, PressAndReleaseOverTheSameControlClicksIt) {
    finger.press({20, 50});
    finger.release({30, 60});
    EXPECT_EQ(got, std::vector<std::string>({"a.enter", "a.down", "a.up", "a.click"}));
}

TEST_F(FingerTest, ReleasedElsewhereThePressedControlGetsTheUpButNoClick) {
    finger.press({20, 50});
    finger.move({250, 50});
    finger.release({250, 50});
    EXPECT_EQ(got, std::vector<std::string>({"a.enter", "a.down", "a.exit", "b.enter", "a.up"}));
}

TEST_F(FingerTest, TheTopmostTargetTakesThePointerAndACaptionIsPartOfItsControl) {
    finger.move({75, 50});   // c is drawn over a's right half
    finger.move({210, 5});   // b's own picture
    finger.move({220, 15});  // b's caption: still b
    finger.move({500, 50});  // nothing there
    EXPECT_EQ(got, std::vector<std::string>({"c.enter", "c.exit", "b.enter", "b.exit"}));
}

TEST_F(FingerTest, AButtonThatIsNotInteractableIsNotPressed) {
    button->interactable = false;
    finger.press({75, 50});
    finger.release({75, 50});
    EXPECT_EQ(got, std::vector<std::string>({"c.enter"}));
}

TEST_F(FingerTest, CancelReleasesWithoutAClickAndLeaves) {
    finger.press({20, 50});
    finger.cancel();
    EXPECT_EQ(got, std::vector<std::string>({"a.enter", "a.down", "a.up", "a.exit"}));
    EXPECT_EQ(finger.pressed(), nullptr);
    EXPECT_EQ(finger.hovered(), nullptr);
}

// Down on no control, the finger turns the view as it drags: half a turn
// across the screen's height. Down on a control, dragging turns nothing.
TEST_F(FingerTest, ADragThatStartsOnNoControlTurnsTheView) {
    ui.screen().setSize({800, 600});
    auto& input = ui.world.service<Input>();
    finger.press({500, 300});
    finger.move({530, 280});
    finger.move({560, 290});
    ui.frame();
    EXPECT_EQ(input.look(), glm::vec2(60, -10) * (180.f / 600));
    finger.release({560, 290});
    finger.move({600, 300});
    ui.frame();
    EXPECT_EQ(input.look(), glm::vec2(0));

    finger.press({20, 50});
    finger.move({90, 90});
    ui.frame();
    EXPECT_EQ(input.look(), glm::vec2(0));
    finger.release({90, 90});
}

// Two fingers on one control, the second on its caption: the first press owns
// it, and the other finger's press and release neither press nor click it.
TEST_F(FingerTest, TheFirstFingerDownOwnsAControl) {
    Finger other{ui.world};
    finger.press({210, 5});
    other.press({220, 15});
    other.release({220, 15});
    EXPECT_EQ(other.pressed(), nullptr);
    EXPECT_EQ(got, std::vector<std::string>({"b.enter", "b.down"}));
    finger.release({210, 5});
    EXPECT_EQ(got, std::vector<std::string>({"b.enter", "b.down", "b.up", "b.click"}));

    got.clear();  // let go, it is anyone's again
    other.press({220, 15});
    other.release({220, 15});
    EXPECT_EQ(got, std::vector<std::string>({"b.down", "b.up", "b.click"}));
}

// One thumb holds a control while the other turns the view across it: the held
// control neither hears the crossing finger come and go nor stops being held.
TEST_F(FingerTest, ALookDragAcrossAHeldControlLeavesItHeld) {
    ui.screen().setSize({800, 600});
    auto& input = ui.world.service<Input>();
    Finger other{ui.world};
    finger.press({20, 50});
    other.press({500, 300});
    other.move({30, 40});  // over the held control
    other.move({150, 40});
    ui.frame();
    EXPECT_NEAR(input.look().x, -350 * 0.3f, 1e-3);
    EXPECT_NEAR(input.look().y, -260 * 0.3f, 1e-3);
    ASSERT_NE(finger.pressed(), nullptr);
    EXPECT_EQ(finger.pressed()->name(), "a");
    other.release({150, 40});
    other.cancel();
    finger.release({20, 50});
    EXPECT_EQ(got, std::vector<std::string>({"a.enter", "a.down", "a.up", "a.click"}));
}

class TouchesTest : public testing::Test {
protected:
    void SetUp() override {
        got.clear();
        auto& root = ui.make(canvas(
            {box("a", {0, 0}, {100, 100}, {image()}), box("b", {200, 0}, {100, 100}, {image()})}));
        for (const char* name : {"a", "b"}) root.find(name)->addComponent<Control>();
        ui.frame();
    }
    UiWorld ui;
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
    for (std::int64_t id = 0; id < std::int64_t(Touches::kMost); ++id)
        EXPECT_TRUE(touches.down(id * 1000, {150, 50}));
    EXPECT_FALSE(touches.down(1, {50, 50}));
    EXPECT_EQ(touches.count(), Touches::kMost);
    EXPECT_TRUE(got.empty());
    EXPECT_TRUE(touches.up(0, {150, 50}));
    EXPECT_TRUE(touches.down(1, {50, 50}));
}

// An id down again (its up was lost) and the app going to the background let
// go without a click.
TEST_F(TouchesTest, ADownAgainAndCancellingEveryFingerLetGoWithoutAClick) {
    touches.down(1, {50, 50});
    touches.down(1, {250, 50});
    EXPECT_EQ(touches.count(), 1u);
    touches.down(2, {50, 50});
    touches.cancelAll();
    EXPECT_EQ(touches.count(), 0u);
    EXPECT_EQ(got,
              std::vector<std::string>({"a.enter", "a.down", "a.up", "a.exit", "b.enter", "b.down",
                                        "a.enter", "a.down", "b.up", "b.exit", "a.up", "a.exit"}));
}

}  // namespace
