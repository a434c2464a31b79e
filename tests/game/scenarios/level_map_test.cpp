/*
 * Drives the level map from the main menu with scripted taps and checks what a level costs, how
 * levels open, and which scenes follow. Results come back in script order, settings through value
 * and objects through shown, each counted on its own from 0. Runs that begin with returning start
 * from a given brawn count and number of open levels; the others start as a fresh install.
 */
#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class LevelMapTest : public ScenarioTest {};

TEST_F(LevelMapTest, AnUnlockedLevelCostsABrawnAndReachesItsMission) {
    Played r = run(R"(
wait 2
tap MainPanel/playBtn
wait 1
show LevelPanel/levelButtons[0]
show LevelPanel/levelButtons[1]
show LevelPanel/levelButtons[1]/lock
tap LevelPanel/levelButtons[0]
get int Brawns
get int Levelclick
wait 1.5
show GamePanel
wait 1
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["interactable"], true);
    EXPECT_EQ(r.shown(1)["interactable"], false);
    EXPECT_EQ(r.shown(2)["active"], true);
    // A first start stores 10 brawns, and the tap takes one at once, before the scene changes.
    EXPECT_EQ(r.value(0), 9);
    // Levelclick counts from 1, so levelButtons[0] stores 1.
    EXPECT_EQ(r.value(1), 1);
    EXPECT_EQ(r.scenes(),
              (std::vector<std::string>{"Gate", "Start", "Menu", "LoadScene", "Level1"}));
    EXPECT_EQ(r.shown(3)["active"], true);
    EXPECT_EQ(r.sentCount("ADShowNative(110)"), 1);
    EXPECT_EQ(r.sentCount("onReqOperate(2)"), 1);
    // The level panel's loading bar leads into the loading scene, which brings
    // it back from its fade-out: one bar, shown, hidden and back, then gone.
    std::vector<std::string> bar;
    for (const auto& p : r.ofType("panel"))
        if (p["name"] == "LoadPanel") bar.push_back(p["event"]);
    EXPECT_EQ(bar, (std::vector<std::string>{"shown", "hidden", "shown", "hidden", "destroyed"}));
    auto scenes = r.ofType("scene");
    // The loading scene lasts a single frame, a sixtieth of a second.
    EXPECT_NEAR(scenes[4]["t"].get<double>() - scenes[3]["t"].get<double>(), 1.0 / 60, 1e-6);
}

TEST_F(LevelMapTest, LevelTwoFromTheLastBrawn) {
    // One brawn and three open levels: button 2 can be tapped, button 3 can't.
    Played r = run(returning(1, 3) + R"(
wait 2
tap MainPanel/playBtn
wait 1
show LevelPanel/levelButtons[2]
show LevelPanel/levelButtons[3]
tap LevelPanel/levelButtons[1]
wait 3
get int Brawns
get int Levelclick
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["interactable"], true);
    EXPECT_EQ(r.shown(1)["interactable"], false);
    EXPECT_EQ(r.scenes().back(), "Level HoodMem2");
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.value(1), 2);
}

TEST_F(LevelMapTest, NoBrawnOpensTheBrawnPanelAndAVideoGivesTwo) {
    Played r = run(returning(0, 1) + R"(
wait 2
tap MainPanel/playBtn
wait 1
tap LevelPanel/levelButtons[0]
wait 2
get int Brawns
show BrawnPanel
tap BrawnPanel/freeBtn
wait 1
get int Brawns
show MainPanel/brawns
)");
    ASSERT_EQ(r.status, 0) << r.err;
    // With no brawn the tap loads nothing: the menu stays and the count does not drop below 0.
    EXPECT_EQ(r.scenes().back(), "Menu");
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.shown(0)["active"], true);
    EXPECT_EQ(r.value(1), 2);
    EXPECT_EQ(r.shown(1)["text"], "2/10");
    EXPECT_EQ(r.sentCount("TestADShowVideo(Brawns)"), 1);
    EXPECT_EQ(r.sentCount("ADShowAlert(Congratulations on successfully get 2 brawns!)"), 1);
}

TEST_F(LevelMapTest, UnlockingTheNextLevelByVideo) {
    // The last show tells the outcomes apart: a watched video removes the dialog, so the run ends
    // with status 1, while a skipped one leaves it to be reported as shown(2).
    const std::string script = R"(
wait 2
tap MainPanel/playBtn
wait 1
tap LevelPanel/unlockBtn
wait 1
tap UnlockPanel/unLockBtn
wait 1
get int ForestLevels
show LevelPanel/levelButtons[1]
show LevelPanel/levelButtons[1]/lock
show UnlockPanel
)";
    Played watched = run(script);
    ASSERT_EQ(watched.status, 1) << "UnlockPanel is gone, so the last show fails";
    EXPECT_EQ(watched.value(0), 2);
    EXPECT_EQ(watched.shown(0)["interactable"], true);
    EXPECT_EQ(watched.shown(1)["active"], false);
    EXPECT_EQ(watched.sentCount("TestADShowVideo(unLock)"), 1);
    EXPECT_EQ(
        watched.sentCount("ADShowAlert(Congratulations on successfully unlocking the next level!)"),
        1);

    Played skipped = run(script, {"--video", "no"});
    EXPECT_EQ(skipped.value(0), 1);
    EXPECT_EQ(skipped.shown(0)["interactable"], false);
    EXPECT_EQ(skipped.shown(2)["active"], true);
    EXPECT_EQ(skipped.sentCount("ADShowAlert(Unlock level failed!)"), 1);

    Played chinese = run(script, {"--lang", "zh"});
    EXPECT_EQ(chinese.sentCount("ADShowAlert(恭喜成功解锁下一关卡!)"), 1);
}

TEST_F(LevelMapTest, OnlyTheLatestOfTwoVideoRequestsIsAnswered) {
    // With hold, the script itself gives the video's answers through callMsg. The brawn request is
    // made first and the unlock second, so the unlock takes its place.
    Played r = run(returning(0, 1) + R"(
wait 2
tap MainPanel/brawnBtn
wait 1
tap BrawnPanel/freeBtn
tap MainPanel/playBtn
wait 1
tap LevelPanel/unlockBtn
wait 1
tap UnlockPanel/unLockBtn
host callMsg ""
wait 0.5
get int ForestLevels
host callMsg ok
wait 0.5
host callMsg ok
wait 0.5
get int ForestLevels
get int Brawns
)",
                   {"--video", "hold"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.value(0), 1);  // an empty answer leaves the request pending
    // The first ok opens level 2; the second finds nothing waiting, or there would be a third
    // level or two brawns here.
    EXPECT_EQ(r.value(1), 2);
    EXPECT_EQ(r.value(2), 0);  // the brawn request was replaced, never paid
}

TEST_F(LevelMapTest, PagesTurnRoundBothWays) {
    Played r = run(R"(
wait 2
tap MainPanel/playBtn
wait 1
tap LevelPanel/nextBtn
show LevelPanel/pages[1]
tap LevelPanel/nextBtn
show LevelPanel/pages[0]
tap LevelPanel/prevBtn
show LevelPanel/pages[1]
show LevelPanel/pages[0]
)");
    ASSERT_EQ(r.status, 0) << r.err;
    // There are two pages: next goes from 0 to 1 and round to 0, then prev goes round to 1. The
    // last report shows that the page left behind is hidden.
    EXPECT_EQ(r.shown(0)["active"], true);
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.shown(2)["active"], true);
    EXPECT_EQ(r.shown(3)["active"], false);
    EXPECT_EQ(r.sentCount("ADShowNative(101)"), 3);
}

TEST_F(LevelMapTest, ClosingTheMap) {
    Played r = run(R"(
wait 2
tap MainPanel/playBtn
wait 1
tap LevelPanel/CloseBtn
wait 1
show LevelPanel
)");
    EXPECT_EQ(r.ofType("error").size(), 1u);         // the closed map is gone
    EXPECT_EQ(r.sentCount("ADShowNative(106)"), 2);  // the menu shown, the map closed
}

TEST_F(LevelMapTest, AnUnknownLevelNumberLeadsBackToTheMenu) {
    // The number goes straight to the panel's method, with no button tapped; the loading scene
    // still comes first and then gives way to the menu.
    Played r = run(R"(
wait 2
tap MainPanel/playBtn
wait 1
call LevelPanel GetClickLevelID 11
wait 3
show MainPanel
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"Gate", "Start", "Menu", "LoadScene", "Menu"}));
    EXPECT_TRUE(r.logged("no mission for level 11: back to the menu"));
    EXPECT_EQ(r.shown(0)["active"], true);
}

}  // namespace
}  // namespace scenario
