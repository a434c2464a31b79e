/*
 * Presses the buttons that lead out of a mission from the pause, win and lost panels and checks
 * what each costs, which scenes it loads and what it leaves stored. Small opener functions bring
 * up a panel and hand back its button, so one test body can serve a table of exits. Where the
 * brawn suffices, a press shows the loading bar and the scenes load after it; with none left, the
 * paid buttons open the brawn panel and nothing loads. Order is judged from the fixture's
 * timeline, starting at a mark taken just before the press.
 */
#include "panels_fixture.hpp"

namespace panels_test {
namespace {

using game::LostPanel;
using game::PausePanel;
using game::WinPanel;
using ButtonHandle = engine::Handle<engine::Button>;

// Each shows its panel in the mission and gives the button to press.
ButtonHandle pauseRestart(PanelsTest& t) {
    // Without a panel, the empty handle makes press() fail its assertion instead of dereferencing
    // null here.
    auto* p = t.pause();
    return p ? p->restartBtn : ButtonHandle();
}
ButtonHandle pauseHome(PanelsTest& t) {
    auto* p = t.pause();
    return p ? p->homeBtn : ButtonHandle();
}
ButtonHandle winNext(PanelsTest& t) {
    auto* p = t.end<WinPanel>();
    return p ? p->nextBtn : ButtonHandle();
}
ButtonHandle winRestart(PanelsTest& t) {
    auto* p = t.end<WinPanel>();
    return p ? p->restartBtn : ButtonHandle();
}
ButtonHandle winHome(PanelsTest& t) {
    auto* p = t.end<WinPanel>();
    return p ? p->homeBtn : ButtonHandle();
}
ButtonHandle lostRestart(PanelsTest& t) {
    auto* p = t.end<LostPanel>();
    return p ? p->restartBtn : ButtonHandle();
}
ButtonHandle lostHome(PanelsTest& t) {
    auto* p = t.end<LostPanel>();
    return p ? p->homeBtn : ButtonHandle();
}

constexpr int kLevel = 2;
constexpr const char* kMission = "Level HoodMem2";
// Differs from kLevel, so a mix-up of the two stored numbers would show.
constexpr int kUnlocked = 3;

class ExitTest : public PanelsTest {
protected:
    // Scene names logged from entry `from` on, with the six characters of the prefix cut off:
    // "scene Menu" gives "Menu".
    std::vector<std::string> scenesSince(std::size_t from) const {
        std::vector<std::string> scenes;
        for (std::size_t i = from; i < timeline.entries.size(); ++i)
            if (timeline.entries[i].starts_with("scene "))
                scenes.push_back(timeline.entries[i].substr(6));
        return scenes;
    }
};

struct Way {
    const char* name;
    ButtonHandle (*open)(PanelsTest&);
    std::string panel;
    int brawnAfter;  // from 3
    // Whether the press lowers the failure flag; in the table below only the lost panel's buttons
    // do.
    bool clearsFailure;
    std::vector<std::string> scenes;  // loaded after the bar
    std::string adPoint;              // sent as the bar's end loads the first of them
    friend void PrintTo(const Way& way, std::ostream* out) { *out << way.name; }
};

class LeavingTheMission : public ExitTest, public ::testing::WithParamInterface<Way> {};

TEST_P(LeavingTheMission, GoesThroughTheLoadingBar) {
    const Way& way = GetParam();
    play(kLevel, 3, kUnlocked);
    // The controller has to be off before the flag goes up, or it would consume the flag during
    // the frames that open the panel.
    holdController();
    missionFailed() = true;
    ButtonHandle button = way.open(*this);
    std::size_t before = mark();
    press(button);
    EXPECT_EQ(timeScale(), 1.f);
    EXPECT_EQ(wallet().Brawns(), way.brawnAfter);
    EXPECT_EQ(missionFailed(), !way.clearsFailure);
    missionFailed() = false;  // the marker is read: the next mission's controller must not see it
    // The press itself loads nothing; the scene comes during the wait that follows.
    EXPECT_TRUE(scenesSince(before).empty());
    wait(2);
    EXPECT_TRUE(happened({"panel LoadPanel shown", "panel " + way.panel + " hidden",
                          "panel GamePanel hidden", way.adPoint, "scene " + way.scenes[0]},
                         before));
    // happened() tolerates other entries in between, so the exact list is compared too: loading a
    // scene twice would fail here.
    EXPECT_EQ(scenesSince(before), way.scenes);
    EXPECT_EQ(ui().GetPanel(way.panel), nullptr);
    EXPECT_EQ(stored(game::kLevelClick), kLevel);
    EXPECT_EQ(stored(game::BrawnManager::levelSaveName), kUnlocked);
    EXPECT_EQ(wallet().Brawns(), way.brawnAfter);
    EXPECT_EQ(timeScale(), 1.f);
}

const std::vector<std::string> kAgain = {kMission};
const std::vector<std::string> kThroughLoading = {"LoadScene", kMission};
const std::vector<std::string> kMenu = {"Menu"};

// Restarting costs one of the three brawns, going home costs none.
INSTANTIATE_TEST_SUITE_P(
    , LeavingTheMission,
    ::testing::Values(
        // The pause panel reloads its scene by name, not through the loading scene.
        Way{"PauseRestart", pauseRestart, "PausePanel", 2, false, kAgain, "ADShowNative(108)"},
        Way{"PauseHome", pauseHome, "PausePanel", 3, false, kMenu, "ADShowNative(106)"},
        Way{"WinRestart", winRestart, "WinPanel", 2, false, kThroughLoading, "ADShowNative(108)"},
        Way{"WinHome", winHome, "WinPanel", 3, false, kMenu, "ADShowNative(106)"},
        Way{"LostRestart", lostRestart, "LostPanel", 2, true, kThroughLoading, "ADShowNative(108)"},
        Way{"LostHome", lostHome, "LostPanel", 3, true, kMenu, "ADShowNative(106)"}),
    [](const auto& row) { return std::string(row.param.name); });

struct Unpaid {
    const char* name;
    ButtonHandle (*open)(PanelsTest&);
    std::string panel;
    friend void PrintTo(const Unpaid& way, std::ostream* out) { *out << way.name; }
};

class WithoutBrawn : public ExitTest, public ::testing::WithParamInterface<Unpaid> {};

TEST_P(WithoutBrawn, OnlyTheBrawnPanelOpensAndTheMissionRunsOnBehindIt) {
    const Unpaid& way = GetParam();
    play(kLevel, 0, kUnlocked);
    holdController();
    missionFailed() = true;
    ButtonHandle button = way.open(*this);
    std::size_t before = mark();
    press(button);
    EXPECT_EQ(timeScale(), 1.f);
    EXPECT_NE(ui().GetPanel<game::BrawnPanel>(), nullptr);
    // Game time has to move on after the press, which shows that the mission is not left paused
    // behind the brawn panel.
    double pressedAt = gameTime();
    wait(2);
    EXPECT_GT(gameTime(), pressedAt);
    game::BasePanel* panel = ui().GetPanel(way.panel);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
    EXPECT_NE(ui().GetPanel<game::GamePanel>(), nullptr);
    EXPECT_EQ(count("panel LoadPanel shown"), 0);
    EXPECT_TRUE(scenesSince(before).empty());
    EXPECT_EQ(wallet().Brawns(), 0);
    EXPECT_EQ(stored(game::kLevelClick), kLevel);
    EXPECT_EQ(stored(game::BrawnManager::levelSaveName), kUnlocked);
    EXPECT_EQ(stored(game::MissionKeys::LevelUnlock), 0);
    // Still raised even for LostRestart, which lowers the flag when the brawn is paid.
    EXPECT_TRUE(missionFailed());
}

// The home buttons cost no brawn, so they have no row here.
INSTANTIATE_TEST_SUITE_P(, WithoutBrawn,
                         ::testing::Values(Unpaid{"PauseRestart", pauseRestart, "PausePanel"},
                                           Unpaid{"WinNext", winNext, "WinPanel"},
                                           Unpaid{"WinRestart", winRestart, "WinPanel"},
                                           Unpaid{"LostRestart", lostRestart, "LostPanel"}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace panels_test
