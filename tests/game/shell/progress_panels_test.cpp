/*
 * Checks the two progress-bar panels: the start panel opens the menu when its bar is full, and the
 * load panel runs a given action and hides. Both use the same template parts, a slider, a
 * background image and two sprites for it. The bar fills in ten steps of 0.1 s, and the host is
 * sent one message when it starts and another when it is full.
 */
#include "game/shell/progress_panels.hpp"

#include "shell_fixture.hpp"

namespace shell_test {
namespace {

using game::LoadPanel;
using game::StartPanel;

class BarTest : public ShellTest {
protected:
    BarTest() {
        Json bar = {{"name", "slider"},
                    {"components", {{{"type", "ProgressBar"}, {"maxValue", 1}}}}};
        Json background = {{"name", "bgImg"}, {"components", {{{"type", "Image"}}}}};
        // Paths from the panel's root, which must match the child names that panelTemplate puts
        // under content.
        Json fields = {{"slider", "content/slider"},
                       {"bgImg", "content/bgImg"},
                       {"sprites", {"Pictures/A", "Pictures/B"}}};
        resources_->addSprite({"Pictures/A", {64, 36}});
        resources_->addSprite({"Pictures/B", {64, 36}});
        resources_->addTemplate("UI/StartPanel",
                                panelTemplate("StartPanel", fields, {bar, background}));
        resources_->addTemplate("UI/LoadPanel",
                                panelTemplate("LoadPanel", fields, {bar, background}));
        resources_->setBuildList({"Main", "Menu"});
        resources_->addScene("Main", {{"objects", Json::array()}});
        resources_->addScene("Menu", {{"objects", Json::array()}});
    }
    float bar(game::BarPanel* panel) { return panel->slider->value(); }
};

TEST_F(BarTest, StartBarFillsInTenRealStepsThenOpensTheMenu) {
    std::vector<std::string> scenes;
    // Connected before the first frame, so the load of Main is recorded too and the list ends as
    // Main, Menu.
    world().sceneLoaded.connect([&](engine::Scene& s) { scenes.push_back(s.name()); });
    world().time().setTimeScale(0.f);  // the bar runs on real time
    // A handle, because the panel is destroyed during the test and alive() can still be asked
    // afterwards.
    engine::Handle<StartPanel> panel(ui().ShowPanel<StartPanel>());
    frames(1);  // Init: the load ad point, the bar, a background
    EXPECT_TRUE(sent("ADShowNative(102)"));
    EXPECT_NE(panel->bgImg->sprite, nullptr);
    for (int step = 1; step <= 9; ++step) {
        wait(0.1);
        EXPECT_NEAR(bar(panel.get()), 0.1f * step, 1e-5f) << "step " << step;
    }
    EXPECT_FALSE(sent("ADShowNative(144)"));
    wait(0.1);
    EXPECT_EQ(bar(panel.get()), 1.f);
    EXPECT_TRUE(sent("ADShowNative(144)"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main", "Menu"}));
    // The fade-out runs on game time, so time must move again before the panel can go.
    world().time().setTimeScale(1.f);
    wait(0.6);
    EXPECT_FALSE(panel.alive());
}

TEST_F(BarTest, LoadBarRunsItsActionThenHides) {
    int done = 0;
    auto* panel = ui().ShowPanel<LoadPanel>();
    panel->GoMain([&] { ++done; });
    EXPECT_TRUE(sent("ADShowNative(102)"));
    // Nine steps are done at 0.95 s and the tenth by 1.05 s, so the action has to wait for the
    // last one.
    wait(0.95);
    EXPECT_EQ(done, 0);
    wait(0.1);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(sent("ADShowNative(144)"));
    // Shown again while it fades out, the full bar completes at once.
    EXPECT_EQ(ui().ShowPanel<LoadPanel>(), panel);
    // No frame passes before the check, so the action must run inside GoMain itself.
    panel->GoMain([&] { ++done; });
    EXPECT_EQ(done, 2);
}

}  // namespace
}  // namespace shell_test
