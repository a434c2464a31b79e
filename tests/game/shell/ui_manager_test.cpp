/*
 * Checks the life of a panel under the UI manager: shown, faded in, hidden, then brought back or
 * destroyed, and looked up by class or by name. Two clocks are at work: the fade-in and the
 * content's pop and slide run on real time, while the fade-out runs on game time and ends with the
 * panel destroyed. Waiting moves both clocks, and some tests stop game time to tell them apart.
 * Handles, panel events and log lines show whether a panel went, and how often.
 */
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"
#include "game/shell/button_anime.hpp"
#include "shell_fixture.hpp"

namespace shell_test {
namespace {

using engine::Handle;

class PanelTest : public ShellTest {
protected:
    // panelTemplate makes the content the root's first child; this is the object that pops, slides
    // and takes the safe-area insets.
    engine::GameObject* content(game::BasePanel* panel) { return panel->gameObject().child(0); }
    std::vector<std::string> panelEvents;
    // Call it before the first ShowPanel, or that event is missed. Entries read like "TestPanel
    // shown"; events of other types are left out.
    void watchPanels() {
        world().observed.connect([this](const Json& e) {
            if (e["type"] == "panel")
                panelEvents.push_back(e["name"].get<std::string>() + " " +
                                      e["event"].get<std::string>());
        });
    }
};

TEST_F(PanelTest, ShowingTwiceReturnsTheSamePanelAndInitialisesOnce) {
    watchPanels();
    auto* first = ui().ShowPanel<TestPanel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ui().ShowPanel<TestPanel>(), first);
    EXPECT_EQ(ui().GetPanel<TestPanel>(), first);
    EXPECT_EQ(first->gameObject().parent(), ui().canvasTrans());
    EXPECT_EQ(first->inits, 0);  // Init waits for the panel's first frame
    frames(1);
    EXPECT_EQ(first->inits, 1);
    // The second ShowPanel found the panel already there and reported nothing, so there is one
    // entry.
    EXPECT_EQ(panelEvents, std::vector<std::string>{"TestPanel shown"});
    EXPECT_EQ(world().alias("TestPanel"), &first->gameObject());
}

TEST_F(PanelTest, FadesInOnRealTimeWithAPop) {
    world().time().setTimeScale(0.f);
    auto* panel = ui().ShowPanel<TestPanel>();
    EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha(), 0.f);
    wait(0.15);
    float half = panel->canvasGroup->alpha();
    EXPECT_GT(half, 0.f);
    EXPECT_LT(half, 1.f);
    EXPECT_GT(content(panel)->transform().localScale().x, 1.f);  // growing towards 1.5
    // 0.4 s in all takes the panel past both the fade and the pop, and the content settles back at
    // its normal size.
    wait(0.25);
    EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha(), 1.f);
    EXPECT_FLOAT_EQ(content(panel)->transform().localScale().x, 1.f);
}

TEST_F(PanelTest, HiddenPanelIsDestroyedWhenItsFadeEnds) {
    watchPanels();
    Handle<TestPanel> panel(ui().ShowPanel<TestPanel>());
    frames(1);
    ui().HidePanel<TestPanel>();
    wait(0.45);
    EXPECT_TRUE(panel.alive());
    // A hiding panel can still be looked up until its fade ends, which falls between 0.45 s and
    // 0.55 s after the hide.
    EXPECT_EQ(ui().GetPanel<TestPanel>(), panel.get());
    wait(0.1);
    EXPECT_FALSE(panel.alive());
    EXPECT_EQ(ui().GetPanel<TestPanel>(), nullptr);
    EXPECT_EQ(world().alias("TestPanel"), nullptr);
    // This line is logged when a panel is destroyed, so counting it counts destructions.
    EXPECT_EQ(logCount("删除面板"), 1);
    // The old object is gone, so this builds a new panel whose own Init runs once.
    auto* fresh = ui().ShowPanel<TestPanel>();
    ASSERT_NE(fresh, nullptr);
    frames(1);
    EXPECT_EQ(fresh->inits, 1);
    EXPECT_EQ(panelEvents, (std::vector<std::string>{"TestPanel shown", "TestPanel hidden",
                                                     "TestPanel destroyed", "TestPanel shown"}));
}

// A panel on its way out takes no input: its buttons are inert and the
// pointer goes through it to what lies below.
TEST_F(PanelTest, AHidingPanelTakesNoInput) {
    // Replaces the fixture's plain template, so it has to come before the panel is shown.
    resources_->addTemplate(
        "UI/TestPanel",
        panelTemplate("TestPanel", Json::object(),
                      {{{"name", "okBtn"},
                        {"rect", {{"size", {200, 60}}}},
                        {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}));
    auto* panel = ui().ShowPanel<TestPanel>();
    // Lets the fade-in and the pop finish, so the button has its final size when its centre is
    // measured.
    frames(30);
    engine::GameObject* button = panel->gameObject().findDescendant("okBtn");
    int clicks = 0;
    button->getComponent<engine::Button>()->onClick.add([&] { ++clicks; });
    glm::vec2 centre = engine::screenRect(*button)->center();
    // The button is first shown to work, so the refusals below can be put down to the hiding.
    ASSERT_EQ(engine::hitTest(world(), centre), button);
    EXPECT_EQ(engine::tap(*button), engine::TapResult::Done);

    ui().HidePanel<TestPanel>();
    // No frame has passed since HidePanel, so input must be cut off at once and not when the fade
    // ends.
    EXPECT_TRUE(panel->hiding());
    EXPECT_EQ(engine::tap(*button), engine::TapResult::NotInteractable);
    EXPECT_EQ(engine::hitTest(world(), centre), nullptr);
    EXPECT_FALSE(panel->isActiveAndEnabled());
    // Still the one click from before the hide: the refused tap did not reach the handler.
    EXPECT_EQ(clicks, 1);
}

// Showing a panel that is fading out brings it back whole: the fade-out is
// cancelled, so the panel stays, at full opacity and taking input again.
TEST_F(PanelTest, ShowingAFadingPanelBringsItBackWhole) {
    watchPanels();
    Handle<TestPanel> panel(ui().ShowPanel<TestPanel>());
    frames(30);
    ui().HidePanel<TestPanel>();
    wait(0.25);  // half faded, half slid down
    EXPECT_EQ(ui().ShowPanel<TestPanel>(), panel.get());
    EXPECT_FALSE(panel->hiding());
    // Well past the end of the cancelled fade, so one still running would have destroyed the panel
    // by now.
    wait(1.0);
    ASSERT_TRUE(panel.alive());
    EXPECT_EQ(ui().GetPanel<TestPanel>(), panel.get());
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_TRUE(panel->isActiveAndEnabled());
    EXPECT_FLOAT_EQ(panel->panelCanvasGroup->alpha(), 1.f);
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha(), 1.f);
    EXPECT_TRUE(panel->panelCanvasGroup->interactable);
    EXPECT_TRUE(panel->panelCanvasGroup->blocksRaycasts);
    EXPECT_FLOAT_EQ(content(panel.get())->transform().localScale().x, 1.f);
    // The slide had already moved the content, so its position must be put back along with its
    // scale.
    EXPECT_EQ(content(panel.get())->rect()->anchoredPosition, glm::vec2(0.f));
    // It is the same panel as before, so Init does not run a second time.
    EXPECT_EQ(panel->inits, 1);
    EXPECT_EQ(logCount("删除面板"), 0);
    EXPECT_EQ(panelEvents,
              (std::vector<std::string>{"TestPanel shown", "TestPanel hidden", "TestPanel shown"}));

    ui().HidePanel<TestPanel>();  // and it still goes when hidden again
    wait(0.6);
    EXPECT_FALSE(panel.alive());
}

TEST_F(PanelTest, StandingTimeHoldsTheFadeOutButNotTheSlide) {
    Handle<TestPanel> panel(ui().ShowPanel<TestPanel>());
    wait(0.5);  // past the pop
    world().time().setTimeScale(0.f);
    ui().HidePanel<TestPanel>();
    // Two seconds of real time with game time at zero: the slide runs to its end, 1100 down and
    // scaled to nothing, while the fade-out does not advance. The panel therefore stays alive,
    // active and known to the manager.
    wait(2);
    EXPECT_TRUE(panel.alive());
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_EQ(ui().GetPanel<TestPanel>(), panel.get());
    auto* form = content(panel.get());
    EXPECT_FLOAT_EQ(form->rect()->anchoredPosition.y, -1100.f);
    EXPECT_FLOAT_EQ(form->transform().localScale().x, 0.f);
    world().time().setTimeScale(1.f);
    // The fade needs about half a second of game time, which starts to pass only now.
    wait(0.6);
    EXPECT_FALSE(panel.alive());
}

TEST_F(PanelTest, HidingTwiceDestroysOnce) {
    Handle<TestPanel> panel(ui().ShowPanel<TestPanel>());
    frames(1);
    ui().HidePanel<TestPanel>();
    // Three frames into the fade, so the second hide meets a panel that is already on its way out.
    frames(3);
    ui().HidePanel<TestPanel>();
    wait(1);
    EXPECT_FALSE(panel.alive());
    EXPECT_EQ(logCount("删除面板"), 1);
}

TEST_F(PanelTest, MissingTemplatesAndUnknownPanelsAreHarmless) {
    // Neither hiding nor looking up a name that was never shown does any harm; the lookup gives
    // null.
    ui().HidePanel("Nothing");
    EXPECT_EQ(ui().GetPanel("Nothing"), nullptr);
    // The fixture adds no template of this name, so the call gives null and logs it once.
    EXPECT_EQ(ui().ShowPanel("SettingPanel"), nullptr);
    EXPECT_EQ(logCount("panel UI/SettingPanel is missing"), 1);
    // This template exists but holds no component of the class Bare. It is refused as well, and
    // the manager keeps nothing under that name.
    resources_->addTemplate("UI/Bare", {{"name", "Bare"}});
    EXPECT_EQ(ui().ShowPanel("Bare"), nullptr);
    EXPECT_EQ(logCount("panel UI/Bare has no Bare"), 1);
    EXPECT_EQ(ui().GetPanel("Bare"), nullptr);
}

TEST_F(PanelTest, SafeAreaInsetsTheContent) {
    // IsPortrait decides which way the safe size is applied, so the two panels differ in this one
    // field.
    resources_->addTemplate("UI/OtherPanel", panelTemplate("OtherPanel", {{"IsPortrait", true}}));
    auto* wide = ui().ShowPanel<TestPanel>();
    auto* tall = ui().ShowPanel<OtherPanel>();
    // One call covers both panels, whose requests have already reached the host.
    answerChannels(R"({"safeSize": 40})");
    auto* wideRect = content(wide)->rect();
    EXPECT_EQ(wide->width, 40);
    // Both sides move in by 40, which makes the content 80 narrower than the screen.
    EXPECT_EQ(wideRect->offsetMin(), glm::vec2(40, 0));
    EXPECT_EQ(wideRect->offsetMax(), glm::vec2(-40, 0));
    auto* tallRect = content(tall)->rect();
    // With IsPortrait set, the size goes into hight instead of width, and just the upper offset
    // changes, by +40.
    EXPECT_EQ(tall->hight, 40);
    EXPECT_EQ(tallRect->offsetMin(), glm::vec2(0, 0));
    EXPECT_EQ(tallRect->offsetMax(), glm::vec2(0, 40));
}

TEST_F(PanelTest, ChannelAnswerAfterThePanelIsGoneIsDropped) {
    Handle<TestPanel> panel(ui().ShowPanel<TestPanel>());
    // Destroyed directly and not through the manager, with the channel request already sent, so
    // the answer comes when the panel is gone.
    world().destroy(&panel->gameObject());
    frames(1);
    answerChannels(R"({"safeSize": 40})");
    EXPECT_FALSE(panel.alive());
}

TEST_F(PanelTest, ButtonsEnterWithABounceOnlyWhenAsked) {
    Json button = {{"name", "b"}, {"rect", {{"size", {100, 40}}}}};
    resources_->addTemplate(
        "UI/TestPanel",
        panelTemplate("TestPanel",
                      {{"OpenButtnAnime", true}, {"fadeTime", 0.5}, {"buttons", {"content/b"}}},
                      {button}));
    resources_->addTemplate(
        "UI/OtherPanel",
        panelTemplate("OtherPanel", {{"OpenButtnAnime", false}, {"buttons", {"content/b"}}},
                      {button}));
    auto* animated = ui().ShowPanel<TestPanel>();
    auto* still = ui().ShowPanel<OtherPanel>();
    frames(1);
    auto* b1 = animated->gameObject().find("content/b");
    auto* b2 = still->gameObject().find("content/b");
    // One frame in, the animated button is still close to nothing, while the other has stood at
    // full size from the start.
    EXPECT_LT(b1->transform().localScale().x, 0.2f);
    EXPECT_FLOAT_EQ(b2->transform().localScale().x, 1.f);
    // Longer than the 0.5 s fadeTime set in the template, so the bounce has settled at 1.
    wait(0.6);
    EXPECT_FLOAT_EQ(b1->transform().localScale().x, 1.f);
    // The template gives the button no components, so ButtonAnime was added by the panel, and just
    // where OpenButtnAnime is on.
    EXPECT_NE(b1->getComponent<game::ButtonAnime>(), nullptr);
    EXPECT_EQ(b2->getComponent<game::ButtonAnime>(), nullptr);
}

}  // namespace
}  // namespace shell_test
