/*
 * Tests clicks and pointer events that are wired to component methods in JSON. A test builds
 * objects from JSON in a small UI world, taps or clicks them, and reads a shared list to which
 * each called method or listener adds a line. The order of that list shows which calls ran and
 * when, while mistakes in the wiring are looked for in the world's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/ui/alpha_group.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/pointer.hpp"
#include "ui_world.hpp"

using namespace engine;

namespace {

// Shared by every test in the file because the logic component is created from JSON by its type
// name and is handed no recorder. Each test must start by clearing it.
std::vector<std::string> calls;

// What buttons are wired to call.
class MenuLogic : public Component {
public:
    static void describe(ClassBuilder<MenuLogic>& c) {
        c.method("Open", &MenuLogic::open).method("Say", &MenuLogic::say);
    }
    void open() { calls.push_back("Open"); }
    // An entry without an argument arrives as empty text and is recorded as "Say:".
    void say(std::string text) { calls.push_back("Say:" + text); }
};

class ButtonTest : public testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        // Must come before any object is built, since the JSON names this component by type.
        registerComponents<MenuLogic>();
    }
    // A menu whose Play button is wired to `entries`.
    Button& playButton(nlohmann::json entries) {
        GameObject& menu = ui.make(
            {{"name", "Menu"},
             {"children",
              {{{"name", "Logic"}, {"components", {{{"type", "MenuLogic"}}}}},
               {{"name", "Play"}, {"components", {{{"type", "Button"}, {"onClick", entries}}}}}}}});
        return *menu.find("Play")->getComponent<Button>();
    }
    UiWorld ui;
};

TEST_F(ButtonTest, WiredEntriesRunBeforeCodeListenersInOrder) {
    nlohmann::json entries = {{{"target", "Logic"}, {"method", "Say"}, {"argument", "hello"}},
                              {{"target", "Logic"}, {"method", "Open"}},
                              {{"target", "Logic"}, {"method", "Say"}}};
    Button& play = playButton(entries);
    // Reading the first line is fine here: the message is evaluated only if the check fails, and
    // then the log has a line.
    ASSERT_TRUE(ui.log.lines().empty()) << ui.log.lines().front();
    for (auto& entry : entries) entry["target"] = "Menu/Logic";  // written as a full path
    // Writes the live wiring back to JSON. The third entry has no argument and must come back
    // without one.
    EXPECT_EQ(play.classInfo().field("onClick")->write(play), entries);

    play.onClick.add([] { calls.push_back("first listener"); });
    play.onClick.add([] { calls.push_back("second listener"); });
    EXPECT_EQ(tap(play.gameObject()), TapResult::Done);
    EXPECT_EQ(calls, (std::vector<std::string>{"Say:hello", "Open", "Say:", "first listener",
                                               "second listener"}));

    calls.clear();
    // Takes away the listeners added in code only; the wired entries stay.
    play.onClick.removeAll();
    play.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"Say:hello", "Open", "Say:"}));
}

TEST_F(ButtonTest, BadWiringIsReported) {
    Button& play = playButton({{{"target", "Logic"}, {"method", "Close"}},
                               {{"target", "Nowhere"}, {"method", "Open"}},
                               {{"method", "Open"}},
                               {{"target", "Logic"}, {"method", "Open"}, {"extra", 1}}});
    for (const char* problem :
         {"no object \"Nowhere\"", "a click entry needs a \"target\"", "unknown key \"extra\""})
        EXPECT_TRUE(ui.logged(problem)) << problem;
    // Emptied so that the report on the missing method is seen to come from the click and not from
    // loading.
    ui.log.clear();
    play.click();
    EXPECT_TRUE(ui.logged("\"Menu/Logic\" has no method \"Close\""));
    // This one call comes from the last entry, which still works in spite of its unknown key.
    EXPECT_EQ(calls, (std::vector<std::string>{"Open"}));
}

// Each obstacle is lifted before the next is set, so each one must block the click by itself: the
// button's own flag, an inactive object, and a group on the parent.
TEST_F(ButtonTest, InertOrInactiveButtonsIgnoreClicks) {
    Button& play = playButton({{{"target", "Logic"}, {"method", "Open"}}});
    play.interactable = false;
    play.click();
    play.interactable = true;
    play.gameObject().setActive(false);
    play.click();
    play.gameObject().setActive(true);
    auto* group = play.gameObject().parent()->addComponent<AlphaGroup>();
    group->interactable = false;
    play.click();
    EXPECT_TRUE(calls.empty());
    // A disabled group no longer counts, even though its flag is still false.
    group->setEnabled(false);
    play.click();
    EXPECT_EQ(calls, (std::vector<std::string>{"Open"}));
}

TEST_F(ButtonTest, AListenerMayDestroyItsOwnButton) {
    Button& play = playButton({{{"target", "Logic"}, {"method", "Open"}}});
    // The button reference is not usable once the object is gone, so the test asks this handle,
    // which then turns empty.
    Handle<GameObject> object(&play.gameObject());
    play.onClick.add([&] {
        ui.world.destroy(object.get());
        // The button still exists at this point, because destruction waits for the frame. Emptying
        // the list during a click does not stop the listeners that click has yet to run.
        play.onClick.removeAll();
    });
    play.onClick.add([] { calls.push_back("after"); });
    EXPECT_EQ(tap(*object), TapResult::Done);
    ui.frame();
    EXPECT_FALSE(object);
    EXPECT_EQ(calls, (std::vector<std::string>{"Open", "after"}));
}

}  // namespace

// Does not use the fixture, so it clears the list and registers the component itself.
TEST(EventTriggerTest, EachPointerPhaseRunsItsWiredCalls) {
    calls.clear();
    registerComponents<MenuLogic>();
    UiWorld ui;
    // Builds a wiring list with a single call that records the given text.
    auto say = [](const char* text) {
        return nlohmann::json{{{"target", "Logic"}, {"method", "Say"}, {"argument", text}}};
    };
    GameObject& pad = ui.make({{"name", "Pad"},
                               {"children",
                                {{{"name", "Logic"}, {"components", {{{"type", "MenuLogic"}}}}},
                                 {{"name", "Pedal"},
                                  {"components",
                                   {{{"type", "EventTrigger"},
                                     {"pointerDown", say("1")},
                                     {"pointerUp", say("0")},
                                     {"pointerEnter", say("in")},
                                     {"pointerExit", say("out")}}}}}}}});
    ASSERT_TRUE(ui.log.lines().empty()) << ui.log.lines().front();
    GameObject& pedal = *pad.find("Pedal");
    // The phases are sent in another order than the JSON lists them, so the result must follow the
    // events.
    for (PointerPhase phase :
         {PointerPhase::Enter, PointerPhase::Down, PointerPhase::Up, PointerPhase::Exit})
        sendPointer(pedal, phase);
    EXPECT_EQ(calls, (std::vector<std::string>{"Say:in", "Say:1", "Say:0", "Say:out"}));
}
