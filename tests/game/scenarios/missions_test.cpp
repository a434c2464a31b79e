#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// A returning player with all ten levels open starts `level` from the level
// map, as a player does; the script goes on a moment into the mission scene.
std::string fromTheMap(int level) {
    std::string s = R"(set int FirstForestValue 1
set int Brawns 10
set int ForestLevels 10
set string BrawnsTime "2026-03-01 12:00:00"
wait 2
tap MainPanel/playBtn
wait 1
)";
    if (level > 5) s += "tap LevelPanel/nextBtn\n";
    return s + "tap LevelPanel/levelButtons[" + std::to_string(level - 1) +
           "]\nwait 1.1\ntap GameControl/taskpp/okBtn\n";
}

std::string scriptFile(const std::string& name) {
    std::ifstream file(std::string(GAME_SCRIPTS) + "/wins/" + name + ".txt");
    EXPECT_TRUE(file) << name;
    std::stringstream script;
    script << file.rdbuf();
    return script.str();
}

// A scripted win under scripts/wins/, from the boot: the benchmark plays the
// same scripts back to back.
std::string win(const std::string& name) {
    return scriptFile("start") + scriptFile(name);
}

double firstTime(const Played& r, const std::string& type, const std::string& key,
                 const std::string& value) {
    for (const auto& line : r.ofType(type))
        if (line[key] == value && (type != "panel" || line["event"] == "shown"))
            return line["t"].get<double>();
    return -1;
}
double shownAt(const Played& r, const std::string& panel) {
    return firstTime(r, "panel", "name", panel);
}
double loggedAt(const Played& r, const std::string& text) {
    return firstTime(r, "log", "text", text);
}
int shows(const Played& r, const std::string& panel) {
    int n = 0;
    for (const auto& p : r.ofType("panel")) n += p["name"] == panel && p["event"] == "shown";
    return n;
}

// Won in `scene`, every command carried out, the host told once; `cause` is
// what the winning component logged, `delay` seconds of game time before the
// win panel, which tells which component it was.
void expectWon(const Played& r, const std::string& scene, const std::string& cause, double delay) {
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes().back(), scene);
    EXPECT_EQ(shows(r, "WinPanel"), 1);
    EXPECT_EQ(shows(r, "LostPanel"), 0);
    EXPECT_EQ(r.sentCount("onReqOperate(3)"), 1);
    ASSERT_GT(loggedAt(r, cause), 0) << cause;
    EXPECT_NEAR(shownAt(r, "WinPanel") - loggedAt(r, cause), delay, 0.02);
}

// Lost when the clock ran out: "LevelFail" once, the lost panel on the
// controller's next update, and the host told.
void expectTimedOut(const Played& r, const std::string& scene, double clock) {
    ASSERT_EQ(r.status, 0) << r.err;
    double sceneAt = firstTime(r, "scene", "name", scene);
    double failedAt = loggedAt(r, "LevelFail");
    ASSERT_GT(failedAt, 0);
    EXPECT_NEAR(failedAt - sceneAt, clock, 0.05);
    auto texts = r.logTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "LevelFail"), 1);
    EXPECT_LE(shownAt(r, "LostPanel") - failedAt, 1.0 / 60 + 1e-3);
    EXPECT_GE(shownAt(r, "LostPanel") - failedAt, 0);
    EXPECT_EQ(shows(r, "LostPanel"), 1);
    EXPECT_EQ(r.sentCount("onReqOperate(4)"), 1);
}

class MissionsTest : public ScenarioTest {};

TEST_F(MissionsTest, OneTheBoxIsFetchedByCarAndDrivenAcrossTown) {
    Played r = run(win("01-box-delivery"));
    expectWon(r, "Level1", "Beer Box Delevered", 2.0);
    EXPECT_TRUE(r.logged("Beer Box Collected"));
    EXPECT_EQ(r.shown(0)["active"], true);
    EXPECT_EQ(r.shown(1)["active"], true);  // the on-foot pad stays with the box
    EXPECT_EQ(r.shown(2)["active"], true);
}

TEST_F(MissionsTest, TwoTheBikeToTheHoodAndOnFootBetweenTheGuards) {
    Played r = run(win("02-hood-by-bike"));
    expectWon(r, "Level HoodMem2", "comp", 1.5);
    EXPECT_GT(r.shown(0)["position"][2].get<double>(), 40);  // ridden north
    EXPECT_FALSE(r.logged("failed"));
    EXPECT_EQ(r.shown(1)["active"], true);
}

TEST_F(MissionsTest, TwoAGuardSeesThePlayer) {
    Played r = run(fromTheMap(2) + R"(
teleport Player 67 0.05 68
wait 2
)");
    ASSERT_EQ(r.status, 0) << r.err;
    ASSERT_GT(loggedAt(r, "failed"), 0);
    EXPECT_NEAR(shownAt(r, "LostPanel") - loggedAt(r, "failed"), 1.5, 0.02);
    EXPECT_EQ(shows(r, "WinPanel"), 0);
    EXPECT_EQ(r.sentCount("onReqOperate(4)"), 1);
}

TEST_F(MissionsTest, ThreeTheBusStopThenTheSchool) {
    Played r = run(win("03-school-bus"));
    expectWon(r, "Level SchoolBus Driving3", "done", 2.8);
    EXPECT_LT(loggedAt(r, "bustrig"), loggedAt(r, "done"));
    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["active"], true);
}

TEST_F(MissionsTest, FourThePoliceStationOpensThePatrolCarForTheDealer) {
    Played r = run(win("04-drug-dealer"));
    expectWon(r, "Level2drugdriver7", "drughitcol", 2.5);
    EXPECT_LT(loggedAt(r, "Police destination"), loggedAt(r, "drughitcol"));
    EXPECT_EQ(r.shown(0)["active"], false);  // the patrol car opens at the station
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.shown(2)["active"], true);
    EXPECT_EQ(r.shown(3)["position"], Json::array({1000.0, 1000.0, 1000.0}));
    EXPECT_EQ(r.shown(4)["active"], true);
}

TEST_F(MissionsTest, FiveTheThugWakesButTheFightIsLostOnTheClock) {
    Played r = run(fromTheMap(5) + R"(
get int ActivateEnemy
down GameControl/Playercont/forward
wait 3.5
up GameControl/Playercont/forward
get int ActivateEnemy
wait 118
)");
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.value(1), 1);
    expectTimedOut(r, "Level3barehands8", 120);
}

TEST_F(MissionsTest, SixTheAmbulanceToTheHospital) {
    Played r = run(win("06-ambulance"));
    expectWon(r, "Level2Ambulancedriving5", "done", 2.8);
    EXPECT_GT(r.shown(0)["position"][0].get<double>(), -30);  // driven east
}

TEST_F(MissionsTest, SevenTheMeetingThenTheGarage) {
    Played r = run(win("07-gangster-meeting"));
    expectWon(r, "Level5Gangster9", "Beer Box Delevered", 1.2);
    EXPECT_LT(loggedAt(r, "Gangstertrig"), loggedAt(r, "Beer Box Delevered"));
    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["text"],  // typed in full
              "So you came alone. Good. Take the package to the garage up the street, "
              "and don't stop for anyone.");
    // The screen had faded to black for the speech.
    Json fader;
    Json dump = r.ofType("dump").at(0);
    for (const auto& o : dump["objects"])
        if (o["path"] == "ScreenFader/Fader") fader = o;
    ASSERT_TRUE(fader.is_object());
    EXPECT_EQ(fader["components"][0]["fields"]["color"][3], 1.0);
    EXPECT_EQ(r.shown(2)["active"], true);
    EXPECT_EQ(r.shown(3)["active"], false);
}

TEST_F(MissionsTest, EightTheSecondHoodByCar) {
    Played r = run(win("08-hood-by-car"));
    expectWon(r, "Level HoodMemnewtest", "comp", 1.5);
    EXPECT_FALSE(r.logged("failed"));
}

TEST_F(MissionsTest, NineTheTargetsStandButTheRangeIsLostOnTheClock) {
    Played r = run(fromTheMap(9) + R"(
show #EnemyHead
show #enemyhead2
wait 90
)");
    EXPECT_EQ(r.shown(0)["path"], "Target 1/EnemyHead");
    EXPECT_EQ(r.shown(1)["path"], "Target 2/enemyhead2");
    expectTimedOut(r, "Level Shooting new 6", 90);
}

TEST_F(MissionsTest, TenTheBeachLookout) {
    Played r = run(win("10-beach"));
    expectWon(r, "Level6killingatbeach10", "BeachPeople", 1.5);
    EXPECT_LT(r.shown(0)["position"][2].get<double>(), -10);  // driven south
    EXPECT_EQ(r.shown(1)["active"], false);
    EXPECT_EQ(r.shown(2)["active"], true);
}

}  // namespace
}  // namespace scenario
