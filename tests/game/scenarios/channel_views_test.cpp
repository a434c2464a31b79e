#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class ChannelViewsTest : public ScenarioTest {};

const std::string kEverything =
    R"({"showSideCard": true, "showAdIcon": true, "ysclBtn": true, "moreGames": true,)"
    R"( "showLogout": true, "showMail": true, "mail": "help@example.com"})";

// The main menu's side card and icon-ad slot show exactly as the channel
// record says; the side card's tap asks the host for its side card.
TEST_F(ChannelViewsTest, TheMenusSideCardAndIconSlotFollowTheRecord) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "switched on" : "switched off");
        Played r = run(returningPlayer() + "show MainPanel/SideCard\nshow MainPanel/IconAdSlot\n" +
                           "tap MainPanel/SideCard\n",
                       {"--channel", on ? kEverything : ""});
        ASSERT_EQ(r.ofType("object").size(), 2u) << r.err;
        EXPECT_EQ(r.shown(0)["active"], on);
        EXPECT_EQ(r.shown(1)["active"], on);
        EXPECT_EQ(r.sentCount("onShowSideCardView()"), on ? 1 : 0);
        EXPECT_EQ(r.ofType("error").size(), on ? 0u : 1u);  // a hidden card takes no tap
        EXPECT_EQ(r.sentCount("showIconNavtive(0_100)"), 1);
    }
}

// A level unlocked for a video shows its banner, which tells the host of the
// moment; its OK goes back to the map, and a second tap finds it gone.
TEST_F(ChannelViewsTest, AnUnlockedLevelShowsItsBannerOnce) {
    Played r = run(returningPlayer() + R"(tap MainPanel/playBtn
wait 1.5
show LevelPanel/LevelUnlockedPanel
tap LevelPanel/unlockBtn
wait 1
tap UnlockPanel/unLockBtn
wait 1
show LevelPanel/LevelUnlockedPanel
tap LevelPanel/LevelUnlockedPanel/okBtn
tap LevelPanel/LevelUnlockedPanel/okBtn
wait 1
show LevelPanel/LevelUnlockedPanel
get int ForestLevels
)");
    ASSERT_EQ(r.ofType("object").size(), 3u) << r.err;
    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.shown(2)["active"], false);
    EXPECT_EQ(r.value(0), 1);  // one more level than the first start stored
    ASSERT_EQ(r.ofType("error").size(), 1u);
    EXPECT_EQ(r.ofType("error")[0]["command"], "tap LevelPanel/LevelUnlockedPanel/okBtn");
    EXPECT_EQ(r.sentCount("onReqOperate(3)"), 1);
    EXPECT_EQ(r.sentCount("TestADShowNative(103)"), 1);
    EXPECT_EQ(r.sentCount("ADShowNative(105)"), 1);
}

// The settings' privacy page shows the host's text from its top, keeps it on
// a "-1", and carries the channel's footer; closing the settings while the
// host has not answered leaves nothing behind.
TEST_F(ChannelViewsTest, ThePrivacyPageShowsTheHostsText) {
    Played r = run(returningPlayer() + R"(tap MainPanel/settingBtn
wait 1
show SettingPanel/PPDetails/view
tap SettingPanel/privacyBtn
host callYSVal "We keep your progress on this device only."
wait 0.1
show SettingPanel/PPDetails/view
show SettingPanel/PPDetails/text
show SettingPanel/PPDetails/email
tap SettingPanel/PPDetails/policyBtn
tap SettingPanel/PPDetails/closeBtn
show SettingPanel/PPDetails/view
call SettingPanel/PPDetails show
host callYSVal -1
wait 0.1
show SettingPanel/PPDetails/text
dump
tap SettingPanel/PPDetails/closeBtn
tap SettingPanel/privacyBtn
tap SettingPanel/closeBtn
wait 1
host callYSVal late
wait 0.1
)",
                   {"--channel", kEverything});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.shown(2)["text"], "We keep your progress on this device only.");
    EXPECT_EQ(r.shown(3)["text"], "Email:help@example.com");
    EXPECT_EQ(r.shown(4)["active"], false);
    EXPECT_EQ(r.shown(5)["text"], "We keep your progress on this device only.");
    EXPECT_EQ(r.sentCount("YinSiZhengCeVal()"), 3);
    EXPECT_EQ(r.sentCount("YinSiZhengCe()"), 1);
    const auto dumps = r.ofType("dump");
    int scrolls = 0;
    for (const auto& object : dumps.at(0)["objects"]) {
        for (const auto& c : object["components"]) {
            if (c["class"] == "ScrollView") {
                ++scrolls;
                EXPECT_EQ(c["fields"]["verticalNormalizedPosition"], 1.0);
            }
        }
    }
    EXPECT_GE(scrolls, 1);
}

}  // namespace
}  // namespace scenario
