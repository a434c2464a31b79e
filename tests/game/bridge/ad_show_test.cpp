/*
 * Drives the ad points against a recording host and compares the name and argument pairs that
 * reach it. A test triggers a point through a button handler, a static function or the enabling of
 * a panel, and clears the recorder or the log before the step it measures, since both gather over
 * the whole test. Points that wait for the host's word need the receiver first, and their answer
 * arrives with a frame. Tables of cases cover the day difference, the display language and the
 * two-language alert.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bridge_fixture.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/ad_show_btn.hpp"
#include "game/bridge/language_manager.hpp"

using namespace game;
using bridge_test::BridgeTest;
using bridge_test::Sent;
using Sends = std::vector<Sent>;

namespace {

class AdShowTest : public BridgeTest {};

// The handlers a panel's buttons call by name.
TEST_F(AdShowTest, AdShowBtnHandlersSendTheirAdPoints) {
    auto* btn = world.createObject("btn")->addComponent<AdShowBtn>();
    // Gives the component its first frame; whatever that sends is dropped by the clear in the
    // loop.
    world.tick(1.0 / 60);
    const std::pair<const char*, Sends> cases[] = {
        {"show_01", {{"ADShowNative", "101"}}},
        {"show_05", {{"ADShowNative", "105"}}},
        {"show_06", {{"ADShowNative", "106"}}},
        {"show_08", {{"ADShowNative", "108"}}},
        {"show_09", {{"ADShowNative", "109"}}},
        {"showPause", {{"ADShowNative", "101"}, {"TestADShowNative", "101"}}},
    };
    for (const auto& [method, sends] : cases) {
        SCOPED_TRACE(method);
        // Without this, showPause would also be compared with the five sends before it.
        host.sent.clear();
        btn->classInfo().method(method)->call(*btn, "");
        EXPECT_EQ(host.sent, sends);
    }
}

// Only "LevelUnlockedPanel" tells the host, each time it is enabled.
TEST_F(AdShowTest, TheLevelUnlockedPanelTellsTheHostOfTheWinWhenEnabled) {
    // Carries the same component under another name, so a report that ignored the object's name
    // would send the pair twice.
    engine::GameObject* other = world.createObject("WinPanel");
    other->addComponent<AdShowBtn>();
    engine::GameObject* unlocked = world.createObject("LevelUnlockedPanel");
    unlocked->addComponent<AdShowBtn>();
    world.tick(1.0 / 60);
    const Sends win = {{"onReqOperate", "3"}, {"TestADShowNative", "103"}};
    EXPECT_EQ(host.sent, win);
    host.sent.clear();
    // Both go inactive before either returns, so the second list can hold only what enabling
    // sends. The other panel's return must add nothing to it.
    unlocked->setActive(false);
    other->setActive(false);
    other->setActive(true);
    unlocked->setActive(true);
    EXPECT_EQ(host.sent, win);
}

TEST_F(AdShowTest, EachAdPointSendsItsFixedMessage) {
    struct Case {
        const char* point;
        // A plain function pointer, so a point fits this table only if the world is its sole
        // argument. Points that take a callback have tests of their own.
        void (*send)(engine::World&);
        Sends sends;
    };
    const Case cases[] = {
        {"AdCom", AdShow::AdCom, {{"ADShowNative", "101"}}},
        {"AdPause", AdShow::AdPause, {{"ADShowNative", "101"}, {"TestADInterstitial", ""}}},
        {"AdLoad", AdShow::AdLoad, {{"ADShowNative", "102"}}},
        {"AdLoadEnd", AdShow::AdLoadEnd, {{"ADShowNative", "144"}}},
        {"AdWin", AdShow::AdWin, {{"TestADShowNative", "103"}}},
        {"AdLost", AdShow::AdLost, {{"TestADShowNative", "104"}}},
        {"AdLevelChoose", AdShow::AdLevelChoose, {{"ADShowNative", "105"}}},
        {"AdHome", AdShow::AdHome, {{"ADShowNative", "106"}}},
        {"AdOther", AdShow::AdOther, {{"ADShowNative", "107"}}},
        {"AdInGame", AdShow::AdInGame, {{"ADShowNative", "108"}}},
        {"AdInGamePause", AdShow::AdInGamePause, {{"ADShowNative", "109"}}},
        {"AdStartToGame", AdShow::AdStartToGame, {{"ADShowNative", "110"}}},
        {"AdQuit", AdShow::AdQuit, {{"ADShowQuit", ""}}},
        {"AdLogout", AdShow::AdLogout, {{"onLogout", ""}}},
        {"AdYscl", AdShow::AdYscl, {{"YinSiZhengCe", ""}}},
        {"AdMore", AdShow::AdMore, {{"ADShowMoreExciting", ""}}},
        {"AdSideBar", AdShow::AdSideBar, {{"onShowSideCardView", ""}}},
        {"AdVibLong", AdShow::AdVibLong, {{"onVibrateLong", ""}}},
        {"AdVibShort", AdShow::AdVibShort, {{"onVibrateShort", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.point);
        host.sent.clear();
        c.send(world);
        EXPECT_EQ(host.sent, c.sends);
    }
}

TEST_F(AdShowTest, QuitFromShowsTheGamesExitPanelOnlyWhenTheChannelSaysSo) {
    addReceiver();
    int shown = 0;
    // Two requests, one for each answer below. The first answer raises shown to 1 and sends
    // nothing, while the second leaves it at 1 and sends the quit message.
    AdShow::AdQuitFrom(world, [&] { ++shown; });
    AdShow::AdQuitFrom(world, [&] { ++shown; });
    // Drops the receiver's onReady and the two channel requests, so that the empty check sees only
    // what the first answer caused.
    host.sent.clear();
    hostCalls("callChannel", R"({"showExit":true})");
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(host.sent.empty());
    hostCalls("callChannel", R"({"showExit":false})");
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(host.sent, (Sends{{"ADShowQuit", ""}}));
}

TEST_F(AdShowTest, IsOppoRunsItsActionOnlyOnTheOppoChannel) {
    addReceiver();
    int ran = 0;
    AdShow::AdIsOppo(world, [&] { ++ran; });
    AdShow::AdIsOppo(world, [&] { ++ran; });
    EXPECT_EQ(host.sent.back(), (Sent{"onChannelInfo", ""}));
    // Each answer serves one request in turn, so ran stays 0 after vivo and becomes 1, not 2,
    // after oppo.
    hostCalls("callChannel", R"({"channelName":"vivo"})");
    EXPECT_EQ(ran, 0);
    hostCalls("callChannel", R"({"channelName":"oppo"})");
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(logged.contains("initChannel: vivo"));
    EXPECT_TRUE(logged.contains("initChannel: oppo"));
}

TEST_F(AdShowTest, DayDiffCountsCalendarDays) {
    using engine::LocalDateTime;
    struct Case {
        LocalDateTime start, end;
        int days;
        // The expected log text, which puts the end date first and the start date second.
        const char* line;
    };
    // The time of day must not count: 23:59 to 00:01 is two minutes but one day, and a swapped
    // pair gives -1. From 28 February to 1 March 2024 is 2 because of the 29th, and the last row
    // is 1 day into 2024 plus its 366, so 367.
    const Case cases[] = {
        {{2024, 5, 6, 23, 59, 0}, {2024, 5, 7, 0, 1, 0}, 1, "2024-05-07-2024-05-06=1"},
        {{2024, 5, 7, 0, 0, 0}, {2024, 5, 7, 23, 59, 59}, 0, "2024-05-07-2024-05-07=0"},
        {{2024, 5, 7, 0, 1, 0}, {2024, 5, 6, 23, 59, 0}, -1, "2024-05-06-2024-05-07=-1"},
        {{2024, 2, 28, 12, 0, 0}, {2024, 3, 1, 0, 0, 0}, 2, "2024-03-01-2024-02-28=2"},
        {{2023, 12, 31, 23, 0, 0}, {2025, 1, 1, 1, 0, 0}, 367, "2025-01-01-2023-12-31=367"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        logged.clear();
        EXPECT_EQ(AdShow::AdDayDiff(world, c.start, c.end), c.days);
        // The whole log is compared, so a call must write exactly one line.
        EXPECT_EQ(logged.lines(), std::vector<std::string>{c.line});
    }
}

TEST(DisplayLanguage, ChineseForAnyZhTagElseEnglish) {
    struct Case {
        const char* tag;
        Language language;
    };
    // Only the first part of a tag decides, in either letter case, and a hyphen, an underscore or
    // the end of the text must close it. So zh_HK passes, while zhx and en-zh fall to English.
    const Case cases[] = {
        {"zh", Language::Chinese},      {"zh-CN", Language::Chinese}, {"zh-TW", Language::Chinese},
        {"zh-Hans", Language::Chinese}, {"zh_HK", Language::Chinese}, {"ZH-cn", Language::Chinese},
        {"en", Language::English},      {"fr", Language::English},    {"zhx", Language::English},
        {"", Language::English},        {"en-zh", Language::English},
    };
    for (const Case& c : cases) EXPECT_EQ(languageOfTag(c.tag), c.language) << c.tag;
}

struct AlertCase {
    const char* systemLanguage;
    const char* sent;
    const char* logged;  // by ChangLanguge
};

class AdAlertTest : public BridgeTest, public ::testing::WithParamInterface<AlertCase> {
protected:
    // The language is an option of the world, which the base builds in its constructor, so it has
    // to come from the parameter here and not from the test body.
    AdAlertTest() : BridgeTest(GetParam().systemLanguage) {}
};

TEST_P(AdAlertTest, AlertsInTheDisplayLanguage) {
    // Runs while the world has no LanguageManager, so the text has to be chosen without one. The
    // later checks repeat the choice with the manager present.
    AdShow::AdAlert(world, "金币 +100", "Coins +100");
    EXPECT_EQ(host.sent, (Sends{{"ADShowAlert", GetParam().sent}}));
    EXPECT_EQ(AdShow::AdFanYi(world, "金币 +100", "Coins +100"), GetParam().sent);

    // The manager fixes the same language, keeps its object across loads and reports it.
    auto* manager = world.createObject("LanguageManager")->addComponent<LanguageManager>();
    EXPECT_TRUE(manager->gameObject().scene()->persistent());
    EXPECT_EQ(AdShow::AdFanYi(world, "金币 +100", "Coins +100"), GetParam().sent);
    manager->ChangLanguge();
    EXPECT_EQ(logged.lines().back(), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(Devices, AdAlertTest,
                         ::testing::Values(AlertCase{"zh-TW", "金币 +100", "Language: Chinese"},
                                           AlertCase{"zh-Hans", "金币 +100", "Language: Chinese"},
                                           AlertCase{"fr", "Coins +100", "Language: English"},
                                           AlertCase{"en", "Coins +100", "Language: English"}));

}  // namespace
