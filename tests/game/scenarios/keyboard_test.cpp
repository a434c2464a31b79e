#include <fstream>
#include <sstream>
#include <string>

#include <glm/glm.hpp>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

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

std::string press(const std::string& key, double hold = 0.1) {
    return "key down " + key + "\nwait " + std::to_string(hold) + "\nkey up " + key +
           "\nwait 0.1\n";
}

class KeyboardTest : public ScenarioTest {};

// The scenes play in touch mode; the keyboard presses the on-screen controls.
TEST_F(KeyboardTest, WalksGetsInDrivesPausesAndGetsOutInMissionOne) {
    Played r = run(startScript() + "tap LevelPanel/levelButtons[0]\nwait 1.1\n" +
                   "tap GameControl/taskpp/okBtn\n"
                   "show Player\n" +
                   press("W", 1.5) +               // walk to the car's door
                   "show Player\nshow Car\n" +     //
                   press("E") +                    // get in
                   "show Player\n" +               //
                   press("Up", 2) +                // drive
                   "show Car\n" +                  //
                   press("Escape") +               // pause
                   "show PausePanel\n" +           //
                   press("Escape") + "wait 2\n" +  // resume; the fade-out ends
                   press("E") +                    // get out
                   "show Player\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GT(glm::distance(position(r.shown(0)), position(r.shown(1))), 2.f) << "walked";
    EXPECT_EQ(r.shown(3)["active"], false) << "at the wheel";
    EXPECT_GT(glm::distance(position(r.shown(2)), position(r.shown(4))), 5.f) << "driven";
    EXPECT_EQ(r.shown(5)["active"], true) << "paused";
    EXPECT_EQ(r.shown(6)["active"], true) << "out of the car";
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
