/*
 * Checks that a KeyShortcut turns key presses into pointer phases on its own object. Keys are set
 * on the Input service, a frame lets the shortcut notice the change, and a Pedal on the same
 * object records the phases that arrive. Since the shortcut acts during a frame, a key change has
 * to be followed by one before the record is read. The last test puts the shortcut on a canvas,
 * where other graphics can cover it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/pointer.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

// Records the pointer phases its object gets, as a pedal or a button would act on them.
class Pedal : public Component {
public:
    std::vector<std::string> got;
    void onPointerDown(const PointerEvent&) override { got.push_back("down"); }
    void onPointerUp(const PointerEvent&) override { got.push_back("up"); }
    void onPointerClick(const PointerEvent&) override { got.push_back("click"); }
};

class KeyShortcutTest : public testing::Test {
protected:
    void SetUp() override {
        control = ui.world.createObject("accelerate");
        pedal = control->addComponent<Pedal>();
        control->addComponent<KeyShortcut>()->keys = {"W", "Up"};
        ui.frame();
    }
    // Runs one frame per key change, so a press and its release are seen as separate steps.
    void key(const char* name, bool down) {
        ui.world.service<Input>().setKey(name, down);
        ui.frame();
    }
    UiWorld ui;
    GameObject* control;
    Pedal* pedal;
};

TEST_F(KeyShortcutTest, PressesWhileAnyOfItsKeysIsHeldAndClicksWhenTheLastComesUp) {
    key("W", true);
    EXPECT_EQ(pedal->got, std::vector<std::string>({"down"}));
    key("Up", true);
    // Up is still held, so letting go of W must not end the press.
    key("W", false);
    EXPECT_EQ(pedal->got, std::vector<std::string>({"down"}));
    key("Up", false);
    EXPECT_EQ(pedal->got, std::vector<std::string>({"down", "up", "click"}));
    key("Space", true);
    EXPECT_EQ(pedal->got.size(), 3u) << "a key it does not list";
}

TEST_F(KeyShortcutTest, ActsOnlyWhileActiveAndLetsGoWithoutAClickWhenSwitchedOff) {
    control->setActive(false);
    key("W", true);
    control->setActive(true);
    // This frame sees W already down. Only a key that goes down while the control is active starts
    // a press, so the release below has nothing to end.
    ui.frame();
    key("W", false);
    EXPECT_TRUE(pedal->got.empty()) << "a key already down when the control appears";

    key("W", true);
    control->setActive(false);
    key("W", false);
    control->setActive(true);
    ui.frame();
    // The one press is all that was recorded: switching off delivers neither an up nor a click to
    // the Pedal, and the key's release while inactive leaves nothing behind.
    EXPECT_EQ(pedal->got, std::vector<std::string>({"down"}));
    key("W", true);
    // A second down shows that the shortcut no longer counted itself as held after being switched
    // off.
    EXPECT_EQ(pedal->got, std::vector<std::string>({"down", "down"}));
}

TEST_F(KeyShortcutTest, LeavesAButtonThatIsNotInteractable) {
    control->addComponent<Button>()->interactable = false;
    key("W", true);
    key("W", false);
    EXPECT_TRUE(pedal->got.empty());
}

}  // namespace

namespace {

// The pause box spans 0 to 100, so its centre is (50, 50), exactly the panel's near corner. The
// panel is the later sibling and lies on top, so the first press is blocked only if a box's lower
// edge counts as inside.
TEST(KeyShortcutOnACanvas, PressesOnlyWhatAFingerAtItsCentreWouldReach) {
    UiWorld ui;
    auto& root = ui.make(canvas({
        box("pause", {0, 0}, {100, 100},
            {{{"type", "Image"}}, {{"type", "KeyShortcut"}, {"keys", {"Escape"}}}}),
        box("panel", {50, 50}, {200, 200}, {{{"type", "Image"}}}),
    }));
    GameObject* pause = root.find("pause");
    auto* pedal = pause->addComponent<Pedal>();
    auto press = [&] {
        ui.world.service<Input>().setKey("Escape", true);
        ui.frame();
        ui.world.service<Input>().setKey("Escape", false);
        ui.frame();
    };
    press();
    EXPECT_TRUE(pedal->got.empty()) << "the panel covers the pause button's centre";
    root.find("panel")->setActive(false);
    press();
    EXPECT_EQ(pedal->got, std::vector<std::string>({"down", "up", "click"}));
}

}  // namespace
