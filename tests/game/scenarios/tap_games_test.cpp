#include <set>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class TapGamesTest : public ScenarioTest {};

const std::string kRandomProps = "operate \"Random props\"\nwait 1\n";
const std::string kBagRain = "operate \"Lucky bag rain\"\nwait 1\ntap FDYPanel/openBtn\n";

// A field of the component `type` on the object at `path`, from the n-th `dump`.
Json fieldOf(const Played& r, const std::string& path, const std::string& type,
             const std::string& field, std::size_t n = 0) {
    const Json dump = r.ofType("dump").at(n);
    for (const auto& object : dump["objects"])
        if (object["path"] == path)
            for (const auto& c : object["components"])
                if (c["class"] == type) return c["fields"][field];
    ADD_FAILURE() << "no " << type << " on " << path;
    return {};
}

std::string repeat(const std::string& lines, int times) {
    std::string script;
    for (int i = 0; i < times; ++i) script += lines;
    return script;
}

// The host's operations start their games in the menu and in a mission, one
// at a time; another type is only logged.
TEST_F(TapGamesTest, HostOperationsStartTheirGames) {
    Played menu = run(returningPlayer() + R"(operate "Lucky bag rain"
wait 1
show FDYPanel
operate "Random props"
wait 1
show FDPanel
wait 5
tap FDYPanel/closeBtn
wait 1.5
operate "Lucky bag"
wait 1
show FDYPanel
show FDPanel
)");
    EXPECT_TRUE(menu.logged("接收到类型Lucky bag rain,请求显示"));
    EXPECT_TRUE(menu.logged("福袋雨事件处理"));
    EXPECT_EQ(menu.shown(0)["active"], true);
    EXPECT_TRUE(menu.logged("接收到类型Random props,请求显示"));
    EXPECT_TRUE(menu.logged("JOperateFunction: a game is still showing, \"Random props\" dropped"));
    EXPECT_TRUE(menu.logged("接收到类型Lucky bag,请求显示"));
    std::vector<std::string> failed;
    for (const auto& e : menu.ofType("error")) failed.push_back(e["command"]);
    EXPECT_EQ(failed, (std::vector<std::string>{"show FDPanel", "show FDYPanel", "show FDPanel"}));

    Played mission =
        run(returningPlayer({{"Brawns", 10}, {"ForestLevels", 10}, {"CanTutorial", 1}}) +
            R"(tap MainPanel/playBtn
wait 1.5
tap LevelPanel/levelButtons[0]
wait 4
operate "Random props"
wait 1
show FDPanel
show :GameControl
)");
    ASSERT_EQ(mission.status, 0) << mission.err;
    EXPECT_TRUE(mission.logged("随机道具事件处理"));
    EXPECT_EQ(mission.shown(0)["active"], true);
}

// Seven quick taps fill the bar whatever the number needed (3 to 7): the
// video is asked for once, the game goes, the taps after it do nothing, and
// the watched video pays one prize on the reward tip.
TEST_F(TapGamesTest, QuickTapsFillTheBarAndAVideoPaysAPrize) {
    Played r = run(returningPlayer({{"totalscore_Gun", 0}, {"Brawns", 0}}) + kRandomProps +
                   "dump\n" + repeat("tap FDPanel/openBtn\n", 7) + R"(
wait 1
get int totalscore_Gun
get int Brawns
show TipsPanel/countText
)");
    int needed = fieldOf(r, "Canvas/FDPanel", "FDPanel", "btnMax");
    ASSERT_GE(needed, 3);
    ASSERT_LE(needed, 7);
    EXPECT_EQ(r.ofType("error").size(), static_cast<std::size_t>(7 - needed));
    EXPECT_EQ(r.sentCount("ADShowVideo(Random props)"), 1);
    EXPECT_EQ(r.sentCount("onVibrateShort()"), needed);
    EXPECT_TRUE(r.logged("请求视频，需要制定类型 JOperate.LBR或JOperate.RP"));
    EXPECT_TRUE(r.logged("获得道具"));
    int coins = r.value(0), brawn = r.value(1);
    int amount = std::stoi(r.shown(0)["text"].get<std::string>());
    EXPECT_TRUE(
        (coins == amount && brawn == 0 && (amount == 100 || amount == 200 || amount == 300)) ||
        (coins == 0 && brawn == amount && amount >= 1 && amount <= 3))
        << coins << " coins, " << brawn << " brawn, the tip says " << amount;
    EXPECT_TRUE(r.logged(coins ? "奖励" + std::to_string(coins) + "金币"
                               : "奖励" + std::to_string(brawn) + "体力"));
}

// The bar falls by one tap a second, so a tap a second never fills it.
TEST_F(TapGamesTest, OneTapASecondNeverFillsTheBar) {
    Played r = run(returningPlayer() + kRandomProps + repeat("tap FDPanel/openBtn\nwait 1\n", 20) +
                   "show FDPanel/fdSlider\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.sentCount("ADShowVideo(Random props)"), 0);
    EXPECT_LT(r.shown(0)["value"].get<double>(), 0.2);
}

// Time stands still, yet the close button grows in after five seconds of real time.
TEST_F(TapGamesTest, TheCloseButtonComesAfterFiveSecondsOfRealTime) {
    const std::string closing =
        "wait 3.8\nshow FDPanel/closeBtn\nwait 2.2\nshow FDPanel/closeBtn\n"
        "tap FDPanel/closeBtn\nwait 1\nshow FDPanel\n";
    Played r = run(returningPlayer() + kRandomProps + closing);
    EXPECT_EQ(r.shown(0)["scale"][0], 0.0);
    EXPECT_EQ(r.shown(1)["scale"][0], 1.0);
    EXPECT_EQ(r.ofType("error").size(), 1u) << "closed, the game is gone";
    EXPECT_EQ(r.sentCount("ADShowVideo(Random props)"), 0);
}

// A failed video pays nothing; the game is gone already. An answer that
// comes after the game is gone still pays, as the game hid for the video.
TEST_F(TapGamesTest, AFailedVideoPaysNothingAndALateOnePays) {
    const std::string play = returningPlayer({{"totalscore_Gun", 50}, {"Brawns", 4}}) +
                             kRandomProps + repeat("tap FDPanel/openBtn\n", 7) + "wait 2\n";
    const std::string after =
        "get int totalscore_Gun\nget int Brawns\nshow FDPanel\nshow TipsPanel\n";
    Played failed = run(play + after, {"--video", "no"});
    EXPECT_EQ(failed.value(0), 50);
    EXPECT_EQ(failed.value(1), 4);
    EXPECT_FALSE(failed.logged("获得道具"));
    EXPECT_EQ(failed.ofType("error").back()["command"], "show TipsPanel");

    Played late = run(play + "host callMsg ok\nwait 1\n" + after, {"--video", "hold"});
    EXPECT_TRUE(late.logged("获得道具"));
    EXPECT_EQ(late.value(0).get<int>() + late.value(1).get<int>() > 54, true);
    EXPECT_EQ(late.ofType("error").back()["command"], "show FDPanel");
}

// Caught bags count towards the goal and go; when enough are caught the rain
// stops for the video. Bags that fall through count for nothing, and when the
// twenty seconds end the game goes with every bag still falling.
TEST_F(TapGamesTest, TheBagRain) {
    Played r = run(returningPlayer() + kBagRain + "wait 1\ndump\n" +
                   repeat("tap Canvas/FDBtn\nwait 0.3\n", 8) + "show Canvas/FDBtn\n");
    int needed = fieldOf(r, "Canvas/FDYPanel", "FDYPanel", "btnMax");
    EXPECT_EQ(r.sentCount("ADShowVideo(Lucky bag rain)"), 1);
    EXPECT_EQ(r.sentCount("onVibrateShort()"), needed);
    EXPECT_TRUE(r.logged("福袋雨:" + std::to_string(needed)));
    EXPECT_FALSE(r.logged("福袋雨:" + std::to_string(needed + 1)));
    EXPECT_EQ(r.ofType("error").back()["command"], "show Canvas/FDBtn")
        << "the bags went with the game";

    Played untouched =
        run(returningPlayer() + kBagRain + "wait 10\ndump\nwait 10.5\nshow Canvas/FDBtn\n");
    EXPECT_EQ(fieldOf(untouched, "Canvas/FDYPanel/content/FDYForm", "RainAnime", "time"), 10);
    EXPECT_TRUE(untouched.logged("红包雨结束"));
    EXPECT_FALSE(untouched.logged("福袋雨:1"));
    EXPECT_EQ(untouched.sentCount("ADShowVideo(Lucky bag rain)"), 0);
    ASSERT_EQ(untouched.ofType("error").size(), 1u);
    EXPECT_EQ(untouched.ofType("error")[0]["command"], "show Canvas/FDBtn");
}

TEST_F(TapGamesTest, TheInstructionInChinese) {
    Played r = run(
        returningPlayer() + kRandomProps + "show FDPanel/fdContext\nshow FDPanel/openBtn/label\n",
        {"--lang", "zh"});
    const std::set<std::string> instructions = {"连续点击助力打开福袋!", "连续点击助力打开礼盒!",
                                                "连续点击给气球充气领取道具!",
                                                "连续点击摇一摇抽取神秘道具!"};
    const std::set<std::string> captions = {"打开福袋", "打开礼盒", "充 气", "摇一摇"};
    EXPECT_TRUE(instructions.contains(r.shown(0)["text"].get<std::string>())) << r.shown(0);
    EXPECT_TRUE(captions.contains(r.shown(1)["text"].get<std::string>())) << r.shown(1);
}

}  // namespace
}  // namespace scenario
