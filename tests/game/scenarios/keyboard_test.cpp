/*
 * Plays scripts of key presses against the game and judges it by what the run reports: panel
 * events, and the state of the objects named by show commands. Those states are read by number, in
 * script order across the whole run, so adding or removing a show shifts the indices after it. The
 * mission tests share one opening, built from a script on disk, that switches to keyboard controls
 * and starts the first level.
 */
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// A file that can't be opened yields an empty string, not an error, so the mission would start
// without these commands.
std::string startScript() {
    std::ifstream file(std::string(GAME_SCRIPTS) + "/wins/start.txt");
    std::stringstream script;
    script << file.rdbuf();
    return script.str();
}

glm::vec3 position(const Json& shown) {
    const Json& p = shown["position"];
    return {p[0].get<float>(), p[1].get<float>(), p[2].get<float>()};
}

// One press as four commands, with a wait on each side of the release so that time passes with the
// key held and again after it; press("E") holds for 0.1 s.
std::string press(const std::string& key, double hold = 0.1) {
    return "key down " + key + "\nwait " + std::to_string(hold) + "\nkey up " + key +
           "\nwait 0.1\n";
}

class KeyboardTest : public ScenarioTest {};

const std::string kMissionOne = startScript() +
                                "controls keyboard\ntap LevelPanel/levelButtons[0]\nwait 1.1\n"
                                "tap GameControl/taskpp/okBtn\n";

// Escape, or a phone's back key, is the way back of every menu screen: it closes the
// one on top and leaves what lies under it (the level map under its unlock dialog,
// the settings under their privacy page, the menu under them all).
TEST_F(KeyboardTest, EscapeAndBackCloseTheScreenOnTop) {
    std::string script = returning(4, 3) + "wait 2\n";
    const std::pair<const char*, const char*> screens[] = {
        {"shopBtn", "Escape"},    {"turnBtn", "Back"},   {"BigGiftBtn", "Escape"},
        {"coinsBtn", "Back"},     {"girdBtn", "Escape"}, {"signBtn", "Back"},
        {"settingBtn", "Escape"}, {"brawnBtn", "Escape"}};
    // Each round must end back on the menu: the second after the key gives the screen time to go
    // before the next button is tapped.
    for (const auto& [button, key] : screens)
        script += std::string("tap MainPanel/") + button + "\nwait 1.2\n" + press(key) + "wait 1\n";
    script +=
        "tap MainPanel/settingBtn\nwait 1.2\ntap SettingPanel/privacyBtn\n"
        "host callYSVal \"Our policy.\"\nwait 0.5\nshow SettingPanel/PPDetails/view\n" +
        press("Escape") + "show SettingPanel/PPDetails/view\nshow SettingPanel\n" +
        press("Escape") + "wait 1\n";
    script += "tap MainPanel/playBtn\nwait 1\ntap LevelPanel/unlockBtn\nwait 1\n" + press("Back") +
              "wait 1\nshow LevelPanel\n" + press("Escape") + "wait 1\nshow MainPanel\n";
    Played r = run(script);
    ASSERT_EQ(r.status, 0) << r.err << Json(r.ofType("error")).dump();
    std::map<std::string, int> hidden;
    // A panel that was never hidden has no entry here and reads as 0 below.
    for (const auto& p : r.ofType("panel"))
        if (p["event"] == "hidden") ++hidden[p["name"].get<std::string>()];
    for (const char* panel : {"ShopPanel", "TurnPanel_New", "SummaGiftPanel", "GetCoinsPanel",
                              "GirdPanel", "SignPanel", "BrawnPanel", "UnlockPanel", "LevelPanel"})
        EXPECT_EQ(hidden[panel], 1) << panel;
    // Closed once in the round of buttons and once by the second Escape after the privacy page.
    EXPECT_EQ(hidden["SettingPanel"], 2);
    EXPECT_EQ(hidden["MainPanel"], 0);
    EXPECT_EQ(r.shown(0)["active"], true) << "the privacy page open";
    EXPECT_EQ(r.shown(1)["active"], false) << "and closed";
    EXPECT_EQ(r.shown(2)["active"], true) << "over the settings, which stay";
    EXPECT_EQ(r.shown(3)["active"], true) << "the level map stays under the unlock dialog";
    EXPECT_EQ(r.shown(4)["active"], true);
}

// On foot the keys walk and strafe relative to the view, which the mouse
// turns and the body does not drag round.
TEST_F(KeyboardTest, WalksAndStrafesWhereTheViewLooks) {
    Played r = run(kMissionOne + "show Player\nlook 90 0\n" + press("W", 1) + "show Player\n" +
                   press("A", 1) + "show Player\nshow :PlayerCamera\n");
    ASSERT_EQ(r.status, 0) << r.err;
    glm::vec3 start = position(r.shown(0)), ahead = position(r.shown(1)),
              left = position(r.shown(2)), camera = position(r.shown(3));
    // A second of W after a turn of 90 degrees: x grows while z holds, so forward follows the
    // view.
    EXPECT_GT(ahead.x - start.x, 3.f) << "east, where the view was turned";
    EXPECT_NEAR(ahead.z, start.z, 0.5f);
    EXPECT_GT(left.z - ahead.z, 3.f) << "left of the view is north";
    EXPECT_NEAR(left.x, ahead.x, 0.5f);
    // The camera trails the player, so a lower x means that it faces +x; strafing left did not
    // turn it.
    EXPECT_LT(camera.x, left.x - 2.f) << "the view still looks east";
    EXPECT_NEAR(camera.z, left.z, 1.f);
}

// Keyboard mode hides the touch controls and shows the keys instead.
TEST_F(KeyboardTest, GetsInDrivesPausesAndGetsOutInMissionOne) {
    // The player is first put at the car's exit point, where E gets in; the same key gets out
    // after the drive.
    Played r = run(kMissionOne +
                   "show GameControl/Playercont/pad\nshow GameControl/Playercont/keys\n"
                   "teleport Player Car/exitPoint\nwait 0.1\n" +
                   press("E") +  // get in
                   "show Player\nshow Car\nshow GameControl/veh/pedals\n" +
                   "show GameControl/veh/keys\n" + press("Up", 2) +  // drive
                   "show Car\n" +                                    //
                   press("Escape") +                                 // pause
                   "show PausePanel\n" +                             //
                   press("Escape") + "wait 2\n" +                    // resume; the fade-out ends
                   press("E") +                                      // get out
                   "show Player\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["active"], false) << "no pad";
    EXPECT_EQ(r.shown(1)["active"], true) << "the keys";
    EXPECT_EQ(r.shown(2)["active"], false) << "at the wheel";
    EXPECT_EQ(r.shown(4)["active"], false) << "no pedals";
    EXPECT_EQ(r.shown(5)["active"], true) << "the keys at the wheel";
    // Reports 3 and 6 are the car before and after two seconds of Up.
    EXPECT_GT(glm::distance(position(r.shown(3)), position(r.shown(6))), 5.f) << "driven";
    EXPECT_EQ(r.shown(7)["active"], true) << "paused";
    EXPECT_EQ(r.shown(8)["active"], true) << "out of the car";
    // Escape both opens and closes the pause, so two presses must leave exactly one event of each
    // kind.
    int pauses = 0, hidden = 0;
    for (const auto& p : r.ofType("panel")) {
        pauses += p["name"] == "PausePanel" && p["event"] == "shown";
        hidden += p["name"] == "PausePanel" && p["event"] == "hidden";
    }
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace scenario
