#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// A returning player with all ten levels open starts `level` from the level
// map, as a player does; the script goes on a moment into the mission scene.
constexpr double kReading = 1.1;

std::string fromTheMap(int level) {
    std::string s = R"(set int FirstForestValue 1
set int CanTutorial 1
set int Brawns 10
set int ForestLevels 10
set string BrawnsTime "2026-03-01 12:00:00"
wait 2
tap MainPanel/playBtn
wait 1
)";
    if (level > 5) s += "tap LevelPanel/nextBtn\n";
    return s + "tap LevelPanel/levelButtons[" + std::to_string(level - 1) + "]\nwait " +
           std::to_string(kReading) + "\ntap GameControl/taskpp/okBtn\n";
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
    ASSERT_GT(firstTime(r, "scene", "name", scene), 0);
    // The clock starts at the task's OK, read for kReading after the level's
    // button brought up the loading panel.
    double okAt = shownAt(r, "LoadPanel") + kReading;
    double failedAt = loggedAt(r, "LevelFail");
    ASSERT_GT(failedAt, 0);
    EXPECT_NEAR(failedAt - okAt, clock, 0.05);
    auto texts = r.logTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "LevelFail"), 1);
    EXPECT_LE(shownAt(r, "LostPanel") - failedAt, 1.0 / 60 + 1e-3);
    EXPECT_GE(shownAt(r, "LostPanel") - failedAt, 0);
    EXPECT_EQ(shows(r, "LostPanel"), 1);
    EXPECT_EQ(r.sentCount("onReqOperate(4)"), 1);
}

// Seconds left on the clock as its label shows them ("1:05").
int secondsLeft(const Json& label) {
    std::string text = label["text"];
    std::size_t colon = text.find(':');
    return std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
}

// Each win is played as a person plays, in keyboard mode: keys, the mouse's
// look and clicks on what shows, nothing moved or shown by the script itself,
// with half the clock or more still to go when the win panel shows.
struct Win {
    const char* script;
    const char* scene;
    const char* cause;
    double delay;
    int clock;
};

void PrintTo(const Win& w, std::ostream* os) {
    *os << w.script;
}

class WinsTest : public ScenarioTest, public ::testing::WithParamInterface<Win> {};

TEST_P(WinsTest, IsPlayedByKeysInsideHalfTheClock) {
    const Win& w = GetParam();
    std::string script = scriptFile(w.script);
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::string command = line.substr(0, line.find(' '));
        EXPECT_TRUE(command.empty() || command == "#" || command == "controls" ||
                    command == "tap" || command == "wait" || command == "frames" ||
                    command == "key" || command == "look" || command == "show")
            << line;
    }
    EXPECT_NE(script.find("controls keyboard"), std::string::npos);
    Played r = run(win(w.script));
    expectWon(r, w.scene, w.cause, w.delay);
    EXPECT_GE(secondsLeft(r.shown(0)), w.clock / 2) << r.shown(0);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWinnableMission, WinsTest,
    ::testing::Values(Win{"01-box-delivery", "Level1", "Beer Box Delevered", 2.0, 70},
                      Win{"02-hood-by-bike", "Level HoodMem2", "comp", 1.5, 60},
                      Win{"03-school-bus", "Level SchoolBus Driving3", "done", 2.8, 60},
                      Win{"04-drug-dealer", "Level2drugdriver7", "drughitcol", 2.5, 60},
                      Win{"05-bare-hands", "Level3barehands8", "working", 1.25, 120},
                      Win{"06-ambulance", "Level2Ambulancedriving5", "done", 2.8, 50},
                      Win{"07-gangster-meeting", "Level5Gangster9", "Beer Box Delevered", 1.2, 90},
                      Win{"08-hood-by-car", "Level HoodMemnewtest", "comp", 1.5, 70},
                      Win{"09-shooting-range", "Level Shooting new 6", "done2", 3.0, 90},
                      Win{"10-beach", "Level6killingatbeach10", "BeachPeople", 1.5, 45}),
    [](const auto& test) {
        std::string name = test.param.script;
        std::erase(name, '-');
        return "Mission" + name;
    });

class MissionsTest : public ScenarioTest {};

// The chains' steps come in their order.
TEST_F(MissionsTest, EachObjectiveComesBeforeTheNext) {
    const std::pair<const char*, std::pair<const char*, const char*>> chains[] = {
        {"01-box-delivery", {"Beer Box Collected", "Beer Box Delevered"}},
        {"03-school-bus", {"bustrig", "done"}},
        {"04-drug-dealer", {"Police destination", "drughitcol"}},
        {"07-gangster-meeting", {"Gangstertrig", "Beer Box Delevered"}},
    };
    for (const auto& [script, steps] : chains) {
        Played r = run(win(script));
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_GT(loggedAt(r, steps.first), 0) << script;
        EXPECT_LT(loggedAt(r, steps.first), loggedAt(r, steps.second)) << script;
        EXPECT_FALSE(r.logged("failed")) << script;
    }
}

// A first-time player meets the lesson over mission 1: its pages, then 500
// coins once and mission 1 afresh, where it no longer shows.
TEST_F(MissionsTest, TheFirstLessonComesOnceBeforeMissionOne) {
    std::string pages;
    for (int page = 1; page <= 8; ++page)
        pages += "key down Return\nframes 2\nkey up Return\nwait 0.2\n";
    Played r =
        run("wait 2.5\ntap MainPanel/playBtn\nwait 1\ntap LevelPanel/levelButtons[0]\nwait "
            "1.1\nshow Tutorial\nshow GameControl/taskpp\n" +
            pages + "wait 8\nget int totalscore_Gun\nshow Tutorial\nshow GameControl/taskpp\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["active"], true);
    EXPECT_EQ(r.shown(1)["active"], true);  // under the lesson, not yet closed by its Return
    EXPECT_EQ(r.value(0), 500);
    EXPECT_EQ(r.shown(2)["active"], false);
    EXPECT_EQ(r.shown(3)["active"], true);
    auto scenes = r.scenes();
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Level1"), 2);
    EXPECT_TRUE(r.logged("tolvek"));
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

// Left alone after the task's OK, a mission is lost when its clock runs out.
TEST_F(MissionsTest, LeftAloneAMissionIsLostWhenItsClockRunsOut) {
    struct Case {
        int level;
        const char* scene;
        double clock;
    };
    for (const Case& c : {Case{1, "Level1", 70}, Case{9, "Level Shooting new 6", 90}}) {
        SCOPED_TRACE(c.scene);
        Played r = run(fromTheMap(c.level) + "wait " + std::to_string(c.clock + 2) + "\n");
        expectTimedOut(r, c.scene, c.clock);
    }
}

// The thug sleeps however close the player comes by a way round the wake-up
// zone; walking into it wakes him, and he chases.
TEST_F(MissionsTest, FiveTheThugSleepsUntilTheWakeUpZone) {
    Played r = run(fromTheMap(5) + R"(
teleport Player -8 0.05 8.6
wait 3
show Enemy
show Fight/enemyBar/fill
show Fight/playerBar/fill
get int ActivateEnemy
teleport Player -8 0.05 3
wait 0.5
get int ActivateEnemy
teleport Player -8 0.05 -6
wait 1
show Enemy
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["position"], Json::parse("[-8.0, 1.15, 10.0]"));
    EXPECT_EQ(r.shown(1)["fill"], 1.0);
    EXPECT_EQ(r.shown(2)["fill"], 1.0);
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.value(1), 1);
    EXPECT_LT(r.shown(3)["position"][2].get<double>(), 8);
    EXPECT_TRUE(r.logged("farrrr"));
}

// Won by punches: every landed blow costs the thug a tenth, whichever zone
// it lands on; his own blows cost the player 0.005 each.
TEST_F(MissionsTest, FiveTheFightIsWonByPunches) {
    Played r = run(win("05-bare-hands") + "show Fight/enemyBar/fill\nshow Fight/playerBar/fill\n");
    expectWon(r, "Level3barehands8", "working", 1.25);
    int blows = 0;
    for (const char* zone : {"Enemy Head", "EnemyChest", "EnemyLH", "EnemyRH", "EnemyBack",
                             "EnemyLhCol", "EnemyRhCol"}) {
        auto texts = r.logTexts();
        blows += std::count(texts.begin(), texts.end(), zone);
    }
    EXPECT_GE(blows,
              10);  // the tenth empties the bar; a later one in the same punch finds it empty
    EXPECT_EQ(r.shown(1)["fill"], 0.0);
    double player = r.shown(2)["fill"];
    auto texts = r.logTexts();
    EXPECT_NEAR(player, 1 - 0.005 * std::count(texts.begin(), texts.end(), "Player"), 1e-4);
    EXPECT_LT(player, 1.0);
}

// The range from the map in touch mode, the view turned onto the first
// target's head: the fire button held for `hold` seconds.
std::string onTheRange(const std::string& hold) {
    return fromTheMap(9) + "controls touch\nwait 0.3\nlook -13.20 0\nframes 1\n" +
           "down Range/fireBtn\nwait " + hold + "\nup Range/fireBtn\nframes 1\n";
}

int count(const Played& r, const std::string& line) {
    auto texts = r.logTexts();
    return int(std::count(texts.begin(), texts.end(), line));
}

// Two touch shots, one on each head, pay 2000 coins once and win 3 s after
// the second; each shot target falls.
TEST_F(MissionsTest, NineTheRangeIsWonByTwoHeadShots) {
    Played r = run("set int totalscore_Gun 100\n" + onTheRange("0.3") + R"(get int totalscore_Gun
look 15.94 0
frames 1
down Range/fireBtn
wait 0.3
up Range/fireBtn
wait 0.2
get int totalscore_Gun
wait 4
get int totalscore_Gun
show #EnemyHead
)");
    expectWon(r, "Level Shooting new 6", "done2", 3.0);
    EXPECT_EQ(r.value(0), 100);
    EXPECT_EQ(r.value(1), 2100);
    EXPECT_EQ(r.value(2), 2100);
    EXPECT_EQ(count(r, "done"), 1);
    EXPECT_EQ(count(r, "done2"), 1);
    EXPECT_LT(r.shown(0)["position"][1].get<double>(), 0.5);  // fallen
}

// A tap under 0.15 s fires nothing and leaves the view idle; a hold fires
// exactly one shot however long it lasts.
TEST_F(MissionsTest, NineATapFiresNothingAndAHoldFiresOnce) {
    Played tap = run(onTheRange("0.1") + "wait 1\nshow Range/crosshair\n");
    ASSERT_EQ(tap.status, 0) << tap.err;
    EXPECT_FALSE(tap.logged("jkjfbkjsbf"));
    EXPECT_EQ(count(tap, "Shoot EnemyHead"), 0);
    EXPECT_TRUE(tap.logged("False"));

    Played hold = run(onTheRange("2") + "wait 1\n");
    ASSERT_EQ(hold.status, 0) << hold.err;
    EXPECT_EQ(count(hold, "jkjfbkjsbf"), 1);
    EXPECT_EQ(count(hold, "Shoot EnemyHead"), 1);
    EXPECT_EQ(count(hold, "done"), 1);
    EXPECT_EQ(shows(hold, "WinPanel"), 0);
}

// Shots that meet anything but a head write their two lines and count nothing.
TEST_F(MissionsTest, NineAShotElsewhereCountsNothing) {
    Played r = run(onTheRange("0.3") + R"(look 40 0
frames 1
down Range/fireBtn
wait 0.3
up Range/fireBtn
look 0 0
frames 1
down Range/fireBtn
wait 0.3
up Range/fireBtn
wait 4
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(count(r, "done"), 1);  // the first, on the head
    EXPECT_EQ(count(r, "Shoot Untagged"), 2);
    EXPECT_EQ(count(r, "Hitted Untagged"), 2);
    EXPECT_EQ(shows(r, "WinPanel"), 0);
}

}  // namespace
}  // namespace scenario
