#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class RewardsTest : public ScenarioTest {};

constexpr const char* kClaim = R"(
tap MainPanel/BigGiftBtn
wait 1
tap SummaGiftPanel/rewardBtn
wait 1
get int RunItemSkin_Gun2
get int SummaGift
show SummaGiftPanel/rewardBtn
show SummaGiftPanel/rewardBtn/label
show SummaGiftPanel/rewardBtn/badge
)";

// The gift makes the shop's gun 2 owned, once: the panel shows it claimed
// then, and on every later opening, also after a restart.
TEST_F(RewardsTest, TheGunGiftIsClaimedOnceAndShownClaimedFromThenOn) {
    Played r = run(returningPlayer() + R"(
tap MainPanel/BigGiftBtn
wait 1
show SummaGiftPanel/rewardBtn/label
show SummaGiftPanel/rewardBtn/badge
tap SummaGiftPanel/closeBtn
wait 1
)" + kClaim);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["text"], "Reward");
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.value(0), 1);
    EXPECT_EQ(r.value(1), 1);
    EXPECT_EQ(r.shown(2)["interactable"], false);
    EXPECT_EQ(r.shown(3)["text"], "Rewarded");
    EXPECT_EQ(r.shown(4)["active"], false);
    EXPECT_EQ(r.sentCount("TestADShowVideo(buy)"), 1);
    EXPECT_EQ(r.sentCount("ADShowAlert( Rewarded for successfully)"), 1);

    Played later = again(R"(
wait 2
tap MainPanel/BigGiftBtn
wait 1
show SummaGiftPanel/rewardBtn
show SummaGiftPanel/rewardBtn/label
show SummaGiftPanel/rewardBtn/badge
tap SummaGiftPanel/closeBtn
wait 1
tap MainPanel/shopBtn
wait 1
show ShopPanel/skinItems[2]/UseBtn
)");
    EXPECT_EQ(later.shown(0)["interactable"], false);
    EXPECT_EQ(later.shown(1)["text"], "Rewarded");
    EXPECT_EQ(later.shown(2)["active"], false);
    EXPECT_EQ(later.shown(3)["active"], true) << "owned, for use";
}

// Claimed while gun 2 is the gun in use, it stays in use: the player is never
// left without one.
TEST_F(RewardsTest, TheGiftKeepsItsGunInUseWhenItIsTheOneInUse) {
    Played r = run(returningPlayer({{"RunItemSkin_Gun0", 1}, {"RunItemSkin_Gun2", 2}}) + kClaim +
                   R"(
tap SummaGiftPanel/closeBtn
wait 1
tap MainPanel/shopBtn
wait 1
show ShopPanel/skinItems[2]/UsedBtn
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.value(0), 2);
    EXPECT_EQ(r.value(1), 1);
    EXPECT_EQ(r.shown(3)["active"], true);
}

// A failed video stores nothing and says so; the gift stays to claim.
TEST_F(RewardsTest, AFailedVideoPaysNoReward) {
    Played r = run(returningPlayer({{"totalscore_Gun", 40}}) + kClaim + R"(
tap SummaGiftPanel/closeBtn
wait 1
tap MainPanel/coinsBtn
wait 1
tap GetCoinsPanel/freeBtn
wait 1
get int totalscore_Gun
show GetCoinsPanel
)",
                   {"--video", "no"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.value(1), 0);
    EXPECT_EQ(r.shown(0)["interactable"], true);
    EXPECT_EQ(r.shown(1)["text"], "Reward");
    EXPECT_EQ(r.shown(2)["active"], true);
    EXPECT_EQ(r.sentCount("ADShowAlert(Watch videos to earn rewards)"), 1);
    EXPECT_EQ(r.value(2), 40);
    EXPECT_EQ(r.shown(3)["active"], true) << "the free-coins panel stays open";
    EXPECT_EQ(r.sentCount("ADShowAlert(Failed to collect coins!)"), 1);
}

// Free coins have no limit: each video pays a thousand and closes the panel,
// so the next one is asked for from a new opening.
TEST_F(RewardsTest, EachFreeCoinsVideoPaysAThousand) {
    Played r = run(returningPlayer({{"totalscore_Gun", 5}}) + R"(
tap MainPanel/coinsBtn
wait 1
tap GetCoinsPanel/freeBtn
wait 1
show MainPanel/coins
tap MainPanel/coinsBtn
wait 1
tap GetCoinsPanel/freeBtn
wait 1
get int totalscore_Gun
show MainPanel/coins
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["text"], "1005");
    EXPECT_EQ(r.value(0), 2005);
    EXPECT_EQ(r.shown(1)["text"], "2005");
    EXPECT_EQ(r.sentCount("TestADShowVideo(Coins)"), 2);
    EXPECT_EQ(r.sentCount("ADShowAlert(Congratulations on successfully get 1000 coins!)"), 2);
}

// In Chinese the panels' words and the host's alerts are Chinese.
TEST_F(RewardsTest, EveryPanelSpeaksTheDisplayLanguage) {
    Played r = run(returningPlayer() + kClaim + R"(
show SummaGiftPanel/title
tap SummaGiftPanel/closeBtn
wait 1
tap MainPanel/turnBtn
wait 1
tap TurnPanel_New/button
wait 1
show TurnPanel_New/DrawTimesText
show TurnPanel_New/button/label
tap TurnPanel_New/closeBtn
wait 1
tap MainPanel/girdBtn
wait 1
show GirdPanel/freeBtn/label
)",
                   {"--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.sentCount("ADShowAlert(奖励获取成功)"), 1);
    EXPECT_EQ(r.shown(1)["text"], "已领取");
    EXPECT_EQ(r.shown(3)["text"], "枪械礼包");
    EXPECT_EQ(r.sentCount("ADShowAlert(获得五次抽奖次数!)"), 1);
    EXPECT_EQ(r.shown(4)["text"], "剩余次数: 5");
    EXPECT_EQ(r.shown(5)["text"], "抽奖");
    EXPECT_EQ(r.shown(6)["text"], "免费抽取");
}

// A video answered once its panel is closed pays nothing and says nothing;
// answered while it is open, the same video pays.
TEST_F(RewardsTest, AVideoAnsweredAfterItsPanelClosedPaysNothing) {
    struct Offer {
        const char* opener;
        const char* panel;
        const char* ask;
        const char* close;
        const char* paidKey;
    };
    const Offer offers[] = {
        {"turnBtn", "TurnPanel_New", "button", "closeBtn", "DrawTimes"},
        {"BigGiftBtn", "SummaGiftPanel", "rewardBtn", "closeBtn", "SummaGift"},
        {"coinsBtn", "GetCoinsPanel", "freeBtn", "noBtn", "totalscore_Gun"},
        {"girdBtn", "GirdPanel", "openBtn", "closeBtn", "totalscore_Gun"},
    };
    for (const Offer& o : offers) {
        SCOPED_TRACE(o.panel);
        const std::string ask = returningPlayer({{"GirdBox0", 1}, {"GirdBox1", 1}}) +
                                "tap MainPanel/" + o.opener + "\nwait 1\ntap " + o.panel + "/" +
                                o.ask + "\nwait 0.5\n";
        const std::string paid = std::string("get int ") + o.paidKey + "\n";
        Played late = run(
            ask + "tap " + o.panel + "/" + o.close + "\nwait 1\nhost callMsg ok\nwait 1\n" + paid,
            {"--video", "hold"});
        ASSERT_EQ(late.status, 0) << late.err;
        EXPECT_EQ(late.value(0), 0);
        int alerts = 0;
        for (const auto& m : late.sent()) alerts += m.starts_with("ADShowAlert");
        EXPECT_EQ(alerts, 0);

        Played inTime = run(ask + "host callMsg ok\nwait 1\n" + paid, {"--video", "hold"});
        ASSERT_EQ(inTime.status, 0) << inTime.err;
        EXPECT_GT(inTime.value(0), 0);
    }
}

}  // namespace
}  // namespace scenario
