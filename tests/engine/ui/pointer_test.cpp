/*
 * Checks how a pointer phase finds its receiver and when a tap is refused. The fixture is a chain
 * Root, Mid, Leaf whose components handle different phases, so a phase sent to Leaf climbs to the
 * nearest object that handles it. Handlers append a line to one shared list, which therefore shows
 * who was called, in what order and with what target. The tap tests then put a button on Leaf and
 * look at both the returned result and that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/alpha_group.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

// Shared by the handlers and the tests, so it must be emptied before each sequence that is
// compared.
std::vector<std::string> received;

// Writes the handler's object, the phase, the event's target and x cut to a whole number, such as
// "Mid.click@Mid 7". The target is the object that received the phase, not the one it was sent to.
void note(const Component& c, const char* phase, const PointerEvent& e) {
    received.push_back(c.gameObject().name() + "." + phase + "@" + e.target->name() + " " +
                       std::to_string(int(e.position.x)));
}

class AllPhases : public Component {
public:
    void onPointerDown(const PointerEvent& e) override { note(*this, "down", e); }
    void onPointerUp(const PointerEvent& e) override { note(*this, "up", e); }
    void onPointerEnter(const PointerEvent& e) override { note(*this, "enter", e); }
    void onPointerExit(const PointerEvent& e) override { note(*this, "exit", e); }
    void onPointerClick(const PointerEvent& e) override { note(*this, "click", e); }
};

// Overrides the click alone, so the other phases must pass over its object and climb further.
class ClicksOnly : public Component {
public:
    void onPointerClick(const PointerEvent& e) override { note(*this, "click", e); }
};

// Handles clicks by inheritance, as game buttons derived from Button do.
class CountingButton : public Button {
public:
    void onPointerDown(const PointerEvent& e) override { note(*this, "down", e); }
};

class PointerTest : public testing::Test {
protected:
    void SetUp() override {
        received.clear();
        root = ui.world.createObject("Root");
        root->addComponent<AllPhases>();
        mid = ui.world.createObject("Mid", root);
        clicks = mid->addComponent<ClicksOnly>();
        leaf = ui.world.createObject("Leaf", mid);
    }
    UiWorld ui;
    GameObject *root, *mid, *leaf;
    ClicksOnly* clicks;
};

TEST_F(PointerTest, EachPhaseGoesToTheNearestObjectHandlingIt) {
    struct Case {
        PointerPhase phase;
        const char* got;
    };
    // The receiver is looked up per phase and is a single object: a click stops at Mid and does
    // not reach Root as well, though Root handles clicks too.
    for (Case c :
         {Case{PointerPhase::Down, "Root.down@Root 7"}, Case{PointerPhase::Up, "Root.up@Root 7"},
          Case{PointerPhase::Enter, "Root.enter@Root 7"},
          Case{PointerPhase::Exit, "Root.exit@Root 7"},
          Case{PointerPhase::Click, "Mid.click@Mid 7"}}) {
        received.clear();
        sendPointer(*leaf, c.phase, {7, 0});
        EXPECT_EQ(received, std::vector<std::string>{c.got});
    }

    received.clear();
    clicks->setEnabled(false);  // a disabled handler is passed over
    sendPointer(*leaf, PointerPhase::Click, {7, 0});
    EXPECT_EQ(received, std::vector<std::string>{"Root.click@Root 7"});

    received.clear();
    mid->setActive(false);
    // Leaf is now inactive through its parent, so nothing is delivered, not even to Root, which is
    // still active and handles clicks.
    sendPointer(*leaf, PointerPhase::Click);
    EXPECT_TRUE(received.empty());
    EXPECT_EQ(pointerReceiver(*ui.world.createObject("alone"), PointerPhase::Click), nullptr);
}

TEST_F(PointerTest, TapIsDownUpClickOnTheSameObject) {
    auto* button = leaf->addComponent<CountingButton>();
    button->onClick.add([] { received.push_back("clicked"); });
    EXPECT_EQ(tap(*leaf, {3, 0}), TapResult::Done);
    // The phases of one tap can land on different objects. The button takes the down, but neither
    // it nor Mid handles the up, so that goes to Root. The click ends at the button, whose onClick
    // adds "clicked", and Mid hears nothing.
    EXPECT_EQ(received,
              (std::vector<std::string>{"Leaf.down@Leaf 3", "Root.up@Root 3", "clicked"}));
}

TEST_F(PointerTest, TapRefusesInactiveAndInertButtons) {
    GameObject* label = ui.world.createObject("Label", leaf);
    auto* button = leaf->addComponent<Button>();
    button->onClick.add([] { received.push_back("clicked"); });
    auto* group = root->addComponent<AlphaGroup>();

    struct Case {
        const char* name;
        std::function<void()> setUp;
        GameObject* tapped;
        TapResult result;
    };
    // A tap on the label climbs to the button on Leaf and shares its fate: an inert button refuses
    // the tap instead of letting it climb on to Mid. The group sits on Root, so its flag reaches
    // Leaf from two levels up, but only while the group is enabled.
    for (const Case& c : std::vector<Case>{
             {"button", [] {}, leaf, TapResult::Done},
             {"its label", [] {}, label, TapResult::Done},
             {"inactive", [&] { leaf->setActive(false); }, leaf, TapResult::Inactive},
             {"inactive parent", [&] { mid->setActive(false); }, label, TapResult::Inactive},
             {"not interactable", [&] { button->interactable = false; }, leaf,
              TapResult::NotInteractable},
             {"its label, not interactable", [&] { button->interactable = false; }, label,
              TapResult::NotInteractable},
             {"group not interactable", [&] { group->interactable = false; }, leaf,
              TapResult::NotInteractable},
             {"disabled group",
              [&] {
                  group->interactable = false;
                  group->setEnabled(false);
              },
              leaf, TapResult::Done},
         }) {
        SCOPED_TRACE(c.name);
        received.clear();
        c.setUp();
        EXPECT_EQ(tap(*c.tapped), c.result);
        // Searches for the one entry instead of comparing the whole list, since Root also records
        // phases of a successful tap.
        bool clicked = std::find(received.begin(), received.end(), "clicked") != received.end();
        EXPECT_EQ(clicked, c.result == TapResult::Done);
        if (c.result != TapResult::Done) {
            EXPECT_TRUE(received.empty());  // refused before any phase went out
        }
        // The cases share one scene, so each flag a case may have changed is put back here; a case
        // that touches anything else must restore that too.
        leaf->setActive(true);
        mid->setActive(true);
        button->interactable = true;
        group->interactable = true;
        group->setEnabled(true);
    }
}

}  // namespace
