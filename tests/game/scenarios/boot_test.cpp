#include <algorithm>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// True when `wanted` appears in `all` in this order, other items between allowed.
bool inOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
    auto it = all.begin();
    for (const auto& w : wanted) {
        it = std::find(it, all.end(), w);
        if (it == all.end()) return false;
        ++it;
    }
    return true;
}

class BootTest : public ScenarioTest {};

TEST_F(BootTest, FreshInstallBootsToAFullMenu) {
    Played r = run(R"(
wait 2
get int Brawns
get int ForestLevels
get int FirstForestValue
show MainPanel/coins
show MainPanel/brawns
show MainPanel/brawnsTime
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.scenes(), (std::vector<std::string>{"Gate", "Start", "Menu"}));
    EXPECT_EQ(r.value(0), 10);
    EXPECT_EQ(r.value(1), 1);
    EXPECT_EQ(r.value(2), 1);
    EXPECT_EQ(r.shown(0)["text"], "0");
    EXPECT_EQ(r.shown(1)["text"], "10/10");
    EXPECT_EQ(r.shown(2)["active"], false);
    EXPECT_TRUE(inOrder(r.sent(), {"onReady()", "ADShowNative(102)", "ADShowNative(144)",
                                   "ADShowNative(106)", "onReqOperate(1)"}))
        << testing::PrintToString(r.sent());
    EXPECT_TRUE(r.logged("赋值自身instance"));
}

TEST_F(BootTest, StartBarTakesAboutASecondOfRealTime) {
    Played r = run("wait 0.95\nwait 0.2\n");
    auto scenes = r.ofType("scene");
    ASSERT_EQ(scenes.size(), 3u);
    double start = scenes[1]["t"], menu = scenes[2]["t"];
    // Ten steps of 0.1 s, each resuming on the frame after its wait ends.
    EXPECT_GE(menu - start, 1.0);
    EXPECT_LE(menu - start, 1.0 + 12.0 / 60);
}

TEST_F(BootTest, EveryChannelRequestGetsOneAnswer) {
    Played r = run("wait 2\nshow MainPanel/moveBtn\nshow MainPanel/privacyBtn\n",
                   {"--channel", R"({"moreGames": false, "ysclBtn": true, "safeSize": 40})"});
    int requests = r.sentCount("onChannelInfo()");
    int answers = 0;
    for (const auto& h : r.ofType("host")) answers += h["callback"] == "callChannel";
    EXPECT_GE(requests, 3);  // the start panel, the menu as it is made, and its Init
    EXPECT_EQ(answers, requests);
    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["active"], true);
}

}  // namespace
}  // namespace scenario
