#include "scenario_fixture.hpp"

namespace scenario {
namespace {

constexpr int kGuns = 4;

// `show` lines for what every row of the shop shows.
std::string showRows() {
    std::string lines;
    for (int gun = 0; gun < kGuns; ++gun)
        for (const char* part : {"priceObj", "buyBtn", "UseBtn", "UsedBtn"})
            lines += "show ShopPanel/skinItems[" + std::to_string(gun) + "]/" + part + "\n";
    return lines;
}

// The state each row shows (0 for sale, 1 owned, 2 in use; -1 for anything
// else), read from the `show` answers of showRows() from answer `first` on.
std::vector<int> rowsShown(const Played& r, std::size_t first) {
    std::vector<int> states;
    for (int gun = 0; gun < kGuns; ++gun) {
        std::vector<bool> on;
        for (int part = 0; part < 4; ++part)
            on.push_back(r.shown(first + gun * 4 + part)["active"].get<bool>());
        if (on == std::vector<bool>{true, true, false, false})
            states.push_back(0);
        else if (on == std::vector<bool>{false, false, true, false})
            states.push_back(1);
        else if (on == std::vector<bool>{false, false, false, true})
            states.push_back(2);
        else
            states.push_back(-1);
    }
    return states;
}

class ShopTest : public ScenarioTest {};

TEST_F(ShopTest, TheFirstVisitOwnsAndUsesTheFirstGunAndWritesNoGunForTheMissions) {
    Played r = run(returningPlayer({{"GunNumber", 7}}) + R"(
tap MainPanel/shopBtn
wait 1
)" + showRows() + R"(
show ShopPanel/skinItems[1]/priceText
show ShopPanel/skinItems[3]/priceText
get int RunItemSkin_Gun0
get int CurrentSkinNum
get int GunNumber
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(rowsShown(r, 0), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_EQ(r.shown(16)["text"], "X500");
    EXPECT_EQ(r.shown(17)["text"], "X3000");
    EXPECT_EQ(r.value(0), 2);
    EXPECT_EQ(r.value(1), 0);
    EXPECT_EQ(r.value(2), 7) << "only putting a gun to use writes it";
    EXPECT_EQ(r.sentCount("ADShowNative(101)"), 1);
}

// A balance equal to the price is enough; one coin less opens the free-coins
// panel and changes nothing.
TEST_F(ShopTest, APurchaseCostsItsPriceAndOneCoinShortOffersFreeCoins) {
    const std::string buy = R"(
tap MainPanel/shopBtn
wait 1
tap ShopPanel/skinItems[1]/buyBtn
wait 1
get int totalscore_Gun
get int RunItemSkin_Gun1
show ShopPanel/coins
show MainPanel/coins
show GetCoinsPanel
)" + showRows();
    Played exact = run(returningPlayer({{"totalscore_Gun", 500}}) + buy);
    EXPECT_EQ(exact.status, 1) << "no free-coins panel to show";
    EXPECT_EQ(exact.value(0), 0);
    EXPECT_EQ(exact.value(1), 1);
    EXPECT_EQ(exact.shown(0)["text"], "0");
    EXPECT_EQ(exact.shown(1)["text"], "0");
    EXPECT_EQ(rowsShown(exact, 2), (std::vector<int>{2, 1, 0, 0})) << "bought, not put to use";

    Played shortOne = run(returningPlayer({{"totalscore_Gun", 499}}) + buy);
    ASSERT_EQ(shortOne.status, 0) << shortOne.err;
    EXPECT_EQ(shortOne.value(0), 499);
    EXPECT_EQ(shortOne.value(1), 0);
    EXPECT_EQ(shortOne.shown(0)["text"], "499");
    EXPECT_EQ(shortOne.shown(2)["active"], true);
    EXPECT_EQ(rowsShown(shortOne, 3), (std::vector<int>{2, 0, 0, 0}));
}

// Using gun 3 while gun 1 is in use: gun 1 is for use again, gun 3 is the
// missions' gun. Buying a gun meanwhile leaves the one in use alone. All of
// it is there when the game starts again.
TEST_F(ShopTest, UsingAGunTakesTheOtherOutOfUseAndItIsKeptAcrossARestart) {
    Played first = run(returningPlayer({{"totalscore_Gun", 3200},
                                        {"RunItemSkin_Gun0", 1},
                                        {"RunItemSkin_Gun1", 2}}) +
                       R"(
tap MainPanel/shopBtn
wait 1
tap ShopPanel/skinItems[3]/buyBtn
)" + showRows() + R"(
tap ShopPanel/skinItems[3]/UseBtn
)" + showRows() + R"(
get int GunNumber
get int CurrentSkinNum
get int totalscore_Gun
)");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(rowsShown(first, 0), (std::vector<int>{1, 2, 0, 1}));
    EXPECT_EQ(rowsShown(first, 16), (std::vector<int>{1, 1, 0, 2}));
    EXPECT_EQ(first.value(0), 3);
    EXPECT_EQ(first.value(1), 3);
    EXPECT_EQ(first.value(2), 200);
    EXPECT_EQ(first.sentCount("ADShowNative(105)"), 1) << "the ad point of putting a gun to use";

    Played restarted = again(R"(
wait 2
show MainPanel/coins
tap MainPanel/shopBtn
wait 1
show ShopPanel/coins
)" + showRows());
    ASSERT_EQ(restarted.status, 0) << restarted.err;
    EXPECT_EQ(restarted.shown(0)["text"], "200");
    EXPECT_EQ(restarted.shown(1)["text"], "200");
    EXPECT_EQ(rowsShown(restarted, 2), (std::vector<int>{1, 1, 0, 2}));
}

// Short of coins, a video from the shop pays a thousand, and the shop shows
// them at once.
TEST_F(ShopTest, FreeCoinsFromTheShopPayForTheGun) {
    const std::string script = returningPlayer({{"totalscore_Gun", 600}}) + R"(
tap MainPanel/shopBtn
wait 1
tap ShopPanel/skinItems[2]/buyBtn
wait 1
tap GetCoinsPanel/freeBtn
wait 1
show ShopPanel/coins
show MainPanel/coins
tap ShopPanel/skinItems[2]/buyBtn
get int totalscore_Gun
get int RunItemSkin_Gun2
)";
    Played watched = run(script);
    ASSERT_EQ(watched.status, 0) << watched.err;
    EXPECT_EQ(watched.shown(0)["text"], "1600");
    EXPECT_EQ(watched.shown(1)["text"], "1600");
    EXPECT_EQ(watched.value(0), 100);
    EXPECT_EQ(watched.value(1), 1);
    EXPECT_EQ(watched.sentCount("ADShowAlert(Congratulations on successfully get 1000 coins!)"), 1);

    Played skipped = run(script, {"--video", "no"});
    ASSERT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_EQ(skipped.shown(0)["text"], "600");
    EXPECT_EQ(skipped.value(0), 600);
    EXPECT_EQ(skipped.value(1), 0);
    EXPECT_EQ(skipped.sentCount("ADShowAlert(Failed to collect coins!)"), 1);
    EXPECT_EQ(skipped.sentCount("TestADShowVideo(Coins)"), 1);
}

}  // namespace
}  // namespace scenario
