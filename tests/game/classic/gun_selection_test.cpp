/*
 * Drives the classic gun selection with text scripts and compares what each run reports with what
 * a player should see. A test joins script pieces, hands them to run and reads the returned Played
 * by position: shownActive gives one flag for each show command in script order, and value(n)
 * answers the n-th get. Expected lists therefore have to follow the order of the commands in the
 * script. The stored coins, the bought flag and Tolvek decide which buttons appear, and some tests
 * go away and return, or run twice, to see what is kept.
 */
#include "classic_fixture.hpp"

namespace classic_test {
namespace {

const std::string kShowGun2 =
    "show GunSelection/guns/Gun2/Gun2select\n"
    "show GunSelection/guns/Gun2/Gun2buy\n";
const std::string kShowGun3 =
    "show GunSelection/guns/Gun3/Gun3select\n"
    "show GunSelection/guns/Gun3/Gun3buy\n";
// The single tap on next reaches gun 2 only while the page stands at gun 1, as it does at the
// start of a run.
const std::string kBuyGun2 =
    "tap GunSelection/next\nwait 0.1\ntap GunSelection/guns/Gun2/Gun2buy\n"
    "wait 0.1\n";
// Going back has already waited 1.5 seconds, so the same wait is cut from the front of
// kToGunSelection. The cut goes by length alone, so that script has to begin with exactly this
// wait.
const std::string kBackAgain = "tap GunSelection/backBtn\nwait 1.5\n" +
                               kToGunSelection.substr(std::string("wait 1.5\n").size());

using GunSelectionTest = ClassicTest;

struct Purchase {
    int coins;
    int coinsAfter;
    bool bought;
    // GoogleTest finds this by its name and prints the coins instead of raw bytes when a case
    // fails.
    friend void PrintTo(const Purchase& p, std::ostream* out) { *out << p.coins << " coins"; }
};

class BuyingGun2 : public ClassicTest, public ::testing::WithParamInterface<Purchase> {};

TEST_P(BuyingGun2, TakesItsPriceOnlyWhenTheCoinsReach) {
    const Purchase& p = GetParam();
    Played played = run(
        "set int totalscore_Gun " + std::to_string(p.coins) + "\n" + kToGunSelection + kBuyGun2 +
        kShowGun2 + "show GunSelection/coins/amount\nget int totalscore_Gun\nget int GunBought2\n");
    // The flags are the select button, the buy button and the coin amount. Select and buy exclude
    // each other, so a refused purchase leaves buy on show.
    EXPECT_EQ(shownActive(played), (std::vector<bool>{p.bought, !p.bought, true}));
    EXPECT_EQ(played.shown(2)["text"], std::to_string(p.coinsAfter));
    EXPECT_EQ(played.value(0), p.coinsAfter);
    EXPECT_EQ(played.value(1), p.bought ? 1 : 0);
}

// The price is 6000: 6000 coins just reach and leave 0, 5999 fall one short and stay untouched,
// 20000 leave 14000. The coin count also names the case, so it must differ between cases.
INSTANTIATE_TEST_SUITE_P(Coins, BuyingGun2,
                         ::testing::Values(Purchase{6000, 0, true}, Purchase{5999, 5999, false},
                                           Purchase{20000, 14000, true}),
                         [](const auto& p) { return std::to_string(p.param.coins); });

// The purchase is stored: it holds on the next visit and after the game is
// started again, and a gun owned is not sold twice.
TEST_F(GunSelectionTest, ABoughtGunStaysBought) {
    // 9000 coins less 6000 leave 3000, and the direct call to buy2 after the purchase must not
    // change that.
    Played first = run("set int totalscore_Gun 9000\n" + kToGunSelection + kBuyGun2 +
                       "call GunSelection buy2\nwait 0.1\n" + kBackAgain + kShowGun2 +
                       "get int totalscore_Gun\n");
    EXPECT_EQ(first.scenes().back(), "GunSelection");
    EXPECT_EQ(shownActive(first), (std::vector<bool>{true, false}));
    EXPECT_EQ(first.value(0), 3000);

    // Started again: the page starts at gun 1.
    Played again = run(kToGunSelection + "tap GunSelection/next\nwait 0.1\n" + kShowGun2 +
                       kShowGun3 + "get int totalscore_Gun\n");
    // The second run sets no coins, so the 3000 come from what the first run stored. The last two
    // flags are gun 3's buttons, both off while the page stands at gun 2.
    EXPECT_EQ(shownActive(again), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(again.value(0), 3000);
}

struct Video {
    const char* answer;
    bool unlocked;
    friend void PrintTo(const Video& v, std::ostream* out) { *out << v.answer; }
};

class GunVideo : public ClassicTest, public ::testing::WithParamInterface<Video> {};

TEST_P(GunVideo, UnlocksEveryGunForGood) {
    const Video& v = GetParam();
    const std::string turn = "frames 1\n";
    // The page is turned to gun 3 before leaving and is still there on return, which is why
    // kShowGun3 follows kBackAgain with no tap on next. One tap on Prev then leads to gun 2.
    Played played =
        run(kToGunSelection + "tap GunSelection/AdBtn\nwait 0.1\n" + "tap GunSelection/next\n" +
                turn + kShowGun2 + "tap GunSelection/next\n" + turn + kShowGun3 +
                "show GunSelection/AdBtn\n" + kBackAgain + kShowGun3 + "tap GunSelection/Prev\n" +
                turn + kShowGun2 + "show GunSelection/AdBtn\nget int Tolvek\n",
            {"--video", v.answer});
    EXPECT_EQ(played.sentCount("TestADShowVideo(sign)"), 1);
    bool u = v.unlocked;
    // In script order: gun 2, gun 3 and the video button, then after the return gun 3, gun 2 and
    // the video button again. A watched video turns each buy button into a select button and
    // removes the video button.
    EXPECT_EQ(shownActive(played), (std::vector<bool>{u, !u, u, !u, !u, u, !u, u, !u, !u}));
    EXPECT_EQ(played.value(0), u ? 3 : 0);
    EXPECT_EQ(played.logged("Unlockallguns"), u);
    EXPECT_EQ(played.sentCount("ADShowAlert(Watch the full video to get rewarded!)"), u ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, GunVideo,
                         ::testing::Values(Video{"yes", true}, Video{"no", false}),
                         [](const auto& p) { return std::string(p.param.answer); });

TEST_F(GunSelectionTest, PagesThroughThreeGuns) {
    const std::string views =
        "show GunSelection/guns/Gun1\nshow GunSelection/guns/Gun2\n"
        "show GunSelection/guns/Gun3\nshow GunSelection/Prev\n"
        "show GunSelection/next\n";
    Played played = run(kToGunSelection + views + "tap GunSelection/next\nframes 1\n" + views +
                        "tap GunSelection/next\nframes 1\n" + views +
                        "call GunSelection Next\nframes 1\n" + views);
    // Each row is gun 1, gun 2, gun 3, Prev, next. Prev is off on the first page and next on the
    // last. The fourth row equals the third because calling Next past the last page leaves gun 3
    // on show.
    EXPECT_EQ(shownActive(played), (std::vector<bool>{true,  false, false, false, true,   //
                                                      false, true,  false, true,  true,   //
                                                      false, false, true,  true,  false,  //
                                                      false, false, true,  true,  false}));
    EXPECT_EQ(played.sentCount("ADShowNative(105)"), 3);  // AdLevelChoose at each page turn
}

TEST_F(GunSelectionTest, SelectingOnPage2StoresGun3) {
    // Tolvek 3 is the value a watched video leaves behind, so gun 3 can be selected without buying
    // it. Pages count from 0, so two turns reach page 2, while the stored GunNumber counts from 1.
    Played played = run("set int Tolvek 3\n" + kToGunSelection +
                        "tap GunSelection/next\nframes 1\ntap GunSelection/next\nframes 1\n"
                        "tap GunSelection/guns/Gun3/Gun3select\nwait 0.2\nget int GunNumber\n"
                        "tap LevelSelection/backBtn\nwait 0.2\ntap GunSelection/Prev\nframes 1\n"
                        "show GunSelection/guns/Gun2\n");
    EXPECT_EQ(played.value(0), 3);
    EXPECT_EQ(played.scenes().back(), "GunSelection");
    // The page is kept for the run: back on page 2, one turn shows gun 2.
    EXPECT_EQ(shownActive(played), (std::vector<bool>{true}));
}

}  // namespace
}  // namespace classic_test
