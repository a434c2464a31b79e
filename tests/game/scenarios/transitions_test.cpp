#include <algorithm>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// The edges between panels and scenes, as a player's fingers meet them: taps
// that come twice or late, results that come while leaving, panels and
// controls across a restart, and answers that come after their mission.

const std::string kOpenMap = "wait 2\ntap MainPanel/playBtn\nwait 1\n";
// In mission `level` (1..10), its in-game panel up, about 1.5 s after it loaded.
std::string intoMission(int level) {
    std::string page = level > 5 ? "tap LevelPanel/nextBtn\n" : "";
    return kOpenMap + page + "tap LevelPanel/levelButtons[" + std::to_string(level - 1) +
           "]\nwait 2.5\n";
}

int countOf(const std::vector<std::string>& list, const std::string& item) {
    return int(std::count(list.begin(), list.end(), item));
}
int panelEvents(const Played& r, const std::string& panel, const std::string& event) {
    int n = 0;
    for (const auto& p : r.ofType("panel")) n += p["name"] == panel && p["event"] == event;
    return n;
}
// The panels that are up (shown and not hidden since) when the run ended.
std::vector<std::string> panelsUp(const Played& r) {
    std::vector<std::string> up;
    for (const auto& p : r.ofType("panel")) {
        std::string name = p["name"];
        std::erase(up, name);
        if (p["event"] == "shown") up.push_back(name);
    }
    std::sort(up.begin(), up.end());
    return up;
}

class TransitionsTest : public ScenarioTest {};

// A tap on a button whose panel is on its way out does nothing: brawn is
// spent once, the mission loads once, nothing is skipped or unlocked.
TEST_F(TransitionsTest, ATapActsOnceWhileItsPanelFadesOut) {
    struct Case {
        const char* what;
        std::string taps;
        int brawn, levels, levelClick;
        std::vector<std::string> scenesAfterMenu;
    };
    const std::vector<std::string> toLevel1 = {"LoadScene", "Level1"};
    const std::vector<std::string> level1Twice = {"LoadScene", "Level1", "Level1"};
    const Case cases[] = {
        {"a level twice in one frame",
         kOpenMap + "tap LevelPanel/levelButtons[0]\ntap LevelPanel/levelButtons[0]\n", 4, 3, 1,
         toLevel1},
        {"a level, then another as the map fades",
         kOpenMap + "tap LevelPanel/levelButtons[0]\nwait 0.2\ntap LevelPanel/levelButtons[1]\n", 4,
         3, 1, toLevel1},
        {"the unlock button as the map fades",
         kOpenMap + "tap LevelPanel/levelButtons[0]\nwait 0.1\ntap LevelPanel/unlockBtn\n", 4, 3, 1,
         toLevel1},
        {"next twice on the win panel",
         intoMission(1) + "call :carreached LevelComplete\nwait 0.5\ntap WinPanel/nextBtn\ntap "
                          "WinPanel/nextBtn\n",
         3,
         4,
         2,
         {"LoadScene", "Level1", "LoadScene", "Level HoodMem2"}},
        {"next, then restart as the win panel fades",
         intoMission(1) + "call :carreached LevelComplete\nwait 0.5\ntap WinPanel/nextBtn\nwait "
                          "0.2\ntap WinPanel/restartBtn\n",
         3,
         4,
         2,
         {"LoadScene", "Level1", "LoadScene", "Level HoodMem2"}},
        {"restart twice on the pause panel",
         intoMission(1) + "tap GamePanel/pauseBtn\nwait 0.5\ntap PausePanel/restartBtn\ntap "
                          "PausePanel/restartBtn\n",
         3, 3, 1, level1Twice},
        {"restart, then home as the pause panel fades",
         intoMission(1) + "tap GamePanel/pauseBtn\nwait 0.5\ntap PausePanel/restartBtn\nwait "
                          "0.1\ntap PausePanel/homeBtn\n",
         3, 3, 1, level1Twice},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Played r = run(returning(5, 3) + c.taps +
                       "wait 3\nget int Brawns\nget int ForestLevels\nget int Levelclick\n");
        EXPECT_EQ(r.ofType("error").size(), 1u);  // the second tap, refused
        EXPECT_EQ(r.value(0), c.brawn);
        EXPECT_EQ(r.value(1), c.levels);
        EXPECT_EQ(r.value(2), c.levelClick);
        auto scenes = r.scenes();
        ASSERT_GE(scenes.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(scenes.begin() + 3, scenes.end()), c.scenesAfterMenu);
        EXPECT_EQ(panelEvents(r, "UnlockPanel", "shown"), 0);
        EXPECT_EQ(panelsUp(r), std::vector<std::string>{"GamePanel"});
    }
}

// Once the player leaves, the mission's result is decided: what was still
// due (a delayed win, the clock's end) does nothing, here or in the next scene.
TEST_F(TransitionsTest, AResultDueWhileLeavingDoesNothing) {
    struct Case {
        const char* what;
        std::string play;
        std::string lastScene;
        std::vector<std::string> up;
    };
    const Case cases[] = {
        {"a delivery due as the restart's bar fills",
         "teleport Player beerbox\nwait 1.2\nteleport Player beercasedest\nwait 0.5\n"
         "tap GamePanel/pauseBtn\nwait 0.3\ntap PausePanel/restartBtn\n",
         "Level1",
         {"GamePanel"}},
        {"the clock's end as the home bar fills",
         "wait 68.2\ntap GamePanel/pauseBtn\nwait 0.2\ntap PausePanel/homeBtn\n",
         "Menu",
         {"MainPanel"}},
        {"a loss the frame after a win, and home",
         "call :carreached LevelComplete\nframes 1\ncall :GameControl LevelFail\nwait 0.5\n"
         "tap WinPanel/homeBtn\n",
         "Menu",
         {"MainPanel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Played r = run(returning(5, 3) + intoMission(1) + c.play + "wait 3\n");
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.scenes().back(), c.lastScene);
        EXPECT_LE(panelEvents(r, "WinPanel", "shown"), 1);
        EXPECT_EQ(panelEvents(r, "WinPanel", "shown") + panelEvents(r, "LostPanel", "shown"),
                  r.sentCount("onReqOperate(3)") + r.sentCount("onReqOperate(4)"));
        EXPECT_EQ(panelEvents(r, "LostPanel", "shown"), 0);
        EXPECT_EQ(panelsUp(r), c.up);
    }
}

// A restart right after the mission loaded, while the loading bar and the
// in-game panel are still fading: the new mission keeps its in-game panel.
TEST_F(TransitionsTest, AQuickRestartKeepsTheInGamePanel) {
    Played r = run(returning(5, 3) + kOpenMap + R"(
tap LevelPanel/levelButtons[0]
wait 1.1
tap GamePanel/pauseBtn
wait 0.1
tap PausePanel/restartBtn
wait 2
show GamePanel
show GamePanel/content/pauseBtn
tap GamePanel/pauseBtn
wait 0.5
get int Brawns
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes().back(), "Level1");
    EXPECT_EQ(countOf(r.scenes(), "Level1"), 2);
    EXPECT_EQ(r.shown(0)["active"], true);
    EXPECT_EQ(r.shown(1)["interactable"], true);
    EXPECT_EQ(panelEvents(r, "PausePanel", "shown"), 2);
    EXPECT_EQ(r.value(0), 3);
}

// Leaving mission 7 in the middle of the meeting, as the screen goes black:
// the next mission is not black.
TEST_F(TransitionsTest, TheCutScenesFadeEndsWithItsScene) {
    Played r = run(returning(5, 10) + intoMission(7) + R"(
teleport Player Gangstertrig
wait 1.2
tap GamePanel/pauseBtn
wait 0.3
tap PausePanel/homeBtn
wait 3
tap MainPanel/playBtn
wait 1
tap LevelPanel/levelButtons[0]
wait 3
dump
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.logged("Gangstertrig"));
    EXPECT_EQ(r.scenes().back(), "Level1");
    auto objects = r.ofType("dump").at(0)["objects"];
    int faders = 0;
    for (const auto& o : objects) {
        if (o["path"] != "ScreenFader/Fader") continue;
        ++faders;
        for (const auto& c : o["components"]) {
            if (c["class"] == "Image") {
                EXPECT_EQ(c["fields"]["color"][3], 0.0);
            }
        }
    }
    EXPECT_EQ(faders, 1);
}

// The on-foot pad is there whenever the player is on foot: after the box is
// picked up, and after the map has been opened and closed.
TEST_F(TransitionsTest, TheOnFootPadStaysAfterTheBoxAndTheMap) {
    Played r = run(returning(5, 3) + intoMission(1) + R"(
tap GameControl/taskpp/okBtn
teleport Player beerbox
wait 1.2
show GameControl/Playercont
tap GameControl/pausebtn
show GameControl/Playercont
tap GameControl/Bigmap1/closeBtn
show GameControl/Playercont
show Player
down GameControl/Playercont/pad/forward
wait 1
up GameControl/Playercont/pad/forward
show Player
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.logged("Beer Box Collected"));
    EXPECT_EQ(r.shown(0)["active"], true);
    EXPECT_EQ(r.shown(1)["active"], false);  // under the open map
    EXPECT_EQ(r.shown(2)["active"], true);
    auto before = r.shown(3)["position"], after = r.shown(4)["position"];
    double moved = std::hypot(after[0].get<double>() - before[0].get<double>(),
                              after[2].get<double>() - before[2].get<double>());
    EXPECT_GT(moved, 1.0);
}

// A pedal held down through pause and restart does not drive the car of
// the next scene.
TEST_F(TransitionsTest, AHeldPedalLetsGoWithItsScene) {
    const std::string toTheWheel = R"(
tap GameControl/taskpp/okBtn
teleport Player Car/exitPoint
wait 0.1
tap GameControl/getInVehicle/button
wait 0.5
)";
    Played r = run(returning(5, 3) + intoMission(1) + toTheWheel +
                   "down GameControl/veh/pedals/accelerate\nwait 0.3\ntap GamePanel/pauseBtn\nwait "
                   "0.3\ntap PausePanel/restartBtn\nwait 2.5\n" +
                   toTheWheel + "show Car\nwait 2\nshow Car\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(countOf(r.scenes(), "Level1"), 2);
    auto before = r.shown(0)["position"], after = r.shown(1)["position"];
    double moved = std::hypot(after[0].get<double>() - before[0].get<double>(),
                              after[2].get<double>() - before[2].get<double>());
    EXPECT_LT(moved, 0.2);
}

// An empty car left half in a traffic lane: the traffic waits behind it and
// does not shove it along the road.
TEST_F(TransitionsTest, TrafficWaitsForAnEmptyCarInItsLane) {
    Played r = run(returning(5, 3) + intoMission(1) + R"(
teleport Car 60.5 0.77 -30
wait 0.5
show Car
wait 8
show Car
show "Traffic car 1"
)");
    ASSERT_EQ(r.status, 0) << r.err;
    auto before = r.shown(0)["position"], after = r.shown(1)["position"];
    EXPECT_NEAR(after[2].get<double>(), before[2].get<double>(), 0.1);
    EXPECT_NEAR(after[0].get<double>(), before[0].get<double>(), 0.1);
    auto traffic = r.shown(2)["position"];
    EXPECT_NEAR(traffic[0].get<double>(), 62, 0.1);
    EXPECT_LT(traffic[2].get<double>(), before[2].get<double>() - 4);
}

// The device's clock set back past the last grant: the menu's timer starts
// again from 0:0 (the stamp moves to the menu's first frame) and brawn
// regrows from then on.
TEST_F(TransitionsTest, AClockSetBackCountsFromNow) {
    Played r = run(returning(7, 3, "2026-03-01 12:10:00") + R"(
wait 2
show MainPanel/brawnsTime
get string BrawnsTime
clock +301
wait 0.5
get int Brawns
show MainPanel/brawnsTime
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["text"], "0:0");
    EXPECT_EQ(r.value(0), "2026-03-01 12:00:01");
    EXPECT_EQ(r.value(1), 8);
    EXPECT_EQ(r.shown(1)["text"].get<std::string>().find('-'), std::string::npos);
}

// The level button's click, heard as the bar fills and the scene changes,
// plays on through the loading scene into the mission, and goes when done.
TEST_F(TransitionsTest, AButtonsClickOutlivesTheSceneItLoads) {
    Played r = run(returning(5, 3) + kOpenMap + R"(
wait 0.5
tap LevelPanel/levelButtons[0]
wait 1.05
find AudioSource
wait 1.5
find AudioSource
)");
    ASSERT_EQ(r.status, 0) << r.err;
    auto found = r.ofType("found");
    auto sounds = [&](std::size_t n) {
        return countOf(found.at(n)["paths"].get<std::vector<std::string>>(), "SoundTempObj");
    };
    EXPECT_EQ(r.scenes().back(), "Level1");
    EXPECT_EQ(sounds(0), 1);
    EXPECT_EQ(sounds(1), 0);
}

// A video for more time that is answered after its mission ended changes
// nothing and tells nothing; answered in time, it is reported.
TEST_F(TransitionsTest, AVideoAnsweredAfterItsMissionSaysNothing) {
    const std::string reward = "ADShowAlert(Reward time of 50 seconds!)";
    Played late = run(returning(5, 3) + intoMission(1) + R"(
call :Timer addTime_AD
tap GamePanel/pauseBtn
wait 0.3
tap PausePanel/homeBtn
wait 0.3
host callMsg ok
wait 3
host callMsg ok
wait 0.5
)",
                      {"--video", "hold"});
    ASSERT_EQ(late.status, 0) << late.err;
    EXPECT_EQ(late.sentCount(reward), 0);
    EXPECT_EQ(late.scenes().back(), "Menu");

    Played inTime = run(returning(5, 3) + intoMission(1) +
                            "call :Timer addTime_AD\nwait 0.5\nhost callMsg ok\nwait 0.5\n",
                        {"--video", "hold"});
    ASSERT_EQ(inTime.status, 0) << inTime.err;
    EXPECT_EQ(inTime.sentCount(reward), 1);
}

}  // namespace
}  // namespace scenario
