/*
 * Checks the gate scene that runs before the start scene: it fits its canvas to the screen and
 * moves on, and its dialog can be called up and answered. The gate object is kept across scene
 * loads, so the tests can still inspect it and call it once Start is open. Agreement is stored in
 * the settings, and showPPScene goes by it to choose between the dialog and the start scene.
 */
#include "game/shell/privacy_gate.hpp"

#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_screen.hpp"
#include "shell_fixture.hpp"

namespace shell_test {
namespace {

class GateTest : public ShellTest {
protected:
    GateTest() {
        // The world opens the first scene of this list, so Gate runs ahead of Start.
        resources_->setBuildList({"Gate", "Start"});
        resources_->addScene(
            "Gate", {{"objects",
                      {{{"name", "PrivacyGate"},
                        {"components",
                         {{{"type", "DontDestroy"}},  // kept, to be looked at after it leaves
                          {{"type", "Canvas"}},
                          {{"type", "CanvasScaler"}},
                          {{"type", "JPrivacyPolicy"}, {"view", "PrivacyGate/view"}}}},
                        {"children", {{{"name", "view"}}}}}}}});
        resources_->addScene("Start", {{"objects", Json::array()}});
    }
    std::string scene() { return world().activeScene().name(); }
};

TEST_F(GateTest, FitsTheCanvasToTheScreenAndOpensTheStartScene) {
    // A wide screen takes match 1 and a reference of 1024 by 576; a tall one takes match 0 and the
    // same two sizes swapped.
    for (auto [screen, match, reference] : std::vector<std::tuple<glm::vec2, float, glm::vec2>>{
             {{1280, 720}, 1.f, {1024, 576}}, {{720, 1280}, 0.f, {576, 1024}}}) {
        // A new world for each case, because the screen size must be set before the gate runs its
        // first frame.
        support::TestWorld game(engine::WorldOptions{.resources = resources_});
        game.service<engine::UiScreen>().setSize(screen);
        game.tick(1.0 / 60);  // the gate scene loads and runs its first frame
        auto* gate = game.findRoot("PrivacyGate");
        ASSERT_NE(gate, nullptr);
        auto* view = gate->find("view");
        auto* scaler = gate->getComponent<engine::CanvasScaler>();
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight(), match);
        EXPECT_EQ(scaler->referenceResolution, reference);
        EXPECT_FALSE(view->activeSelf());
        EXPECT_EQ(game.activeScene().name(), "Start");
    }
}

TEST_F(GateTest, TheDialogAsksUntilAccepted) {
    frames(1);  // through the gate, which stays to be asked again
    int opened = 0;
    // Connected after the first frame, so the count leaves out the loads made at launch.
    world().sceneLoaded.connect([&](engine::Scene&) { ++opened; });
    auto* gate = world().findRoot("PrivacyGate")->getComponent<game::JPrivacyPolicy>();
    gate->showPPScene();  // not yet agreed: the dialog
    EXPECT_TRUE(gate->view->activeSelf());
    gate->showPP();
    EXPECT_EQ(host.sent.back(), "YinSiZhengCe()");
    // Leaving just sends the host a quit request: no scene has opened by the check below.
    gate->onExit();
    EXPECT_EQ(host.sent.back(), "ADShowQuit()");
    frames(1);
    EXPECT_EQ(opened, 0);
    gate->onEnter();
    EXPECT_EQ(world().settings().getString("Agree to the privacy policy"), "Agreed");
    frames(1);
    EXPECT_EQ(opened, 1);
    gate->showPPScene();  // agreed: straight on
    frames(1);
    EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace shell_test
