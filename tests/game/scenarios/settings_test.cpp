#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class SettingsTest : public ScenarioTest {};

constexpr const char* kOpenSettings = "tap MainPanel/settingBtn\nwait 1\n";
constexpr const char* kSwitches = R"(
show SettingPanel/musicOpenBtn
show SettingPanel/musicCloseBtn
show SettingPanel/soundOpenBtn
show SettingPanel/soundCloseBtn
)";
const std::string kChannel =
    R"({"showExit": true, "showLogout": true, "showMail": true, "mail": "help@example.com"})";

// The fields of the music object's source, from the n-th `dump`.
Json musicSource(const Played& r, std::size_t n = 0) {
    const Json dump = r.ofType("dump").at(n);
    for (const auto& object : dump["objects"])
        if (object["path"] == "BKMusic")
            for (const auto& c : object["components"])
                if (c["class"] == "AudioSource") return c["fields"];
    ADD_FAILURE() << "no music object";
    return {};
}

std::vector<bool> shownActive(const Played& r, std::size_t first, std::size_t n) {
    std::vector<bool> active;
    for (std::size_t i = first; i < first + n; ++i) active.push_back(r.shown(i)["active"]);
    return active;
}

// Fresh, both switches are on. Turned off, music stops and every interface
// sound still playing goes at once; both stay off across a restart, the music
// starting silent; turned on again, music plays at full volume.
TEST_F(SettingsTest, TheSwitchesActAtOnceAndSurviveARestart) {
    Played r = run(returningPlayer() + kOpenSettings + kSwitches + R"(
tap SettingPanel/musicOpenBtn
tap SettingPanel/soundOpenBtn
frames 1
show #TempSounds
get float GameMusicValue
get float GameSoundValue
dump
)" + kSwitches);
    EXPECT_EQ(shownActive(r, 0, 4), (std::vector<bool>{true, false, true, false}));
    ASSERT_EQ(r.ofType("error").size(), 1u) << "the music switch's click went with the sounds";
    EXPECT_EQ(r.ofType("error")[0]["command"], "show #TempSounds");
    EXPECT_EQ(r.value(0), 0.0);
    EXPECT_EQ(r.value(1), 0.0);
    EXPECT_EQ(musicSource(r)["mute"], true);
    EXPECT_EQ(shownActive(r, 4, 4), (std::vector<bool>{false, true, false, true}));

    Played later = again(std::string("wait 2\ndump\n") + kOpenSettings + kSwitches + R"(
tap SettingPanel/musicCloseBtn
tap SettingPanel/soundCloseBtn
get float GameMusicValue
get float GameSoundValue
dump
)");
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(musicSource(later)["volume"], 0.0) << "the music starts silent";
    EXPECT_EQ(shownActive(later, 0, 4), (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(later.value(0), 1.0);
    EXPECT_EQ(later.value(1), 1.0);
    EXPECT_EQ(musicSource(later, 1)["volume"], 1.0);
    EXPECT_EQ(musicSource(later, 1)["mute"], false);
}

// The channel record decides the exit, the logout button and the e-mail line;
// without one the exit asks for the host's quit dialog, and the others keep
// the template's look (hidden).
TEST_F(SettingsTest, TheChannelRecordDecidesExitLogoutAndEMail) {
    const std::string script = returningPlayer() + kOpenSettings + R"(
show SettingPanel/logoutBtn
show SettingPanel/email
tap SettingPanel/exitBtn
wait 1
show ExitPanel
)";
    Played none = run(script);
    EXPECT_EQ(none.shown(0)["active"], false);
    EXPECT_EQ(none.shown(1)["active"], false);
    EXPECT_EQ(none.sentCount("ADShowQuit()"), 1);
    EXPECT_EQ(none.ofType("error").size(), 1u) << "no exit panel";

    Played host = run(script + R"(
tap ExitPanel/noBtn
wait 1
tap SettingPanel/exitBtn
wait 1
tap ExitPanel/yesBtn
tap SettingPanel/logoutBtn
wait 1
tap LogoutPanel/noBtn
wait 1
tap SettingPanel/logoutBtn
wait 1
tap LogoutPanel/yesBtn
)",
                      {"--channel", kChannel});
    ASSERT_EQ(host.status, 0) << host.err;
    EXPECT_EQ(host.shown(0)["active"], true);
    EXPECT_EQ(host.shown(1)["text"], "Email:help@example.com");
    EXPECT_EQ(host.shown(2)["alpha"], 1.0);
    EXPECT_EQ(host.sentCount("ADShowQuit()"), 1) << "only the exit panel's yes";
    EXPECT_EQ(host.sentCount("onLogout()"), 1);
    EXPECT_EQ(host.sentCount("ADShowNative(101)"), 4) << "each question as it shows";
}

TEST_F(SettingsTest, TheEMailLineInChineseAndWithNoAddress) {
    const std::string script = returningPlayer() + kOpenSettings + "show SettingPanel/email\n";
    Played zh = run(script, {"--lang", "zh", "--channel", kChannel});
    EXPECT_EQ(zh.shown(0)["text"], "客服邮箱:help@example.com");
    Played bare = run(script, {"--channel", R"({"showMail": true, "mail": ""})"});
    EXPECT_EQ(bare.shown(0)["text"], "Email:");
    EXPECT_EQ(bare.shown(0)["active"], true);
}

}  // namespace
}  // namespace scenario
