/*
 * Checks the wallet of coins, brawn and levels: how brawn grows back with time, and how the values
 * pass between the wallet and the settings store. Brawn regrows by one per 300 seconds up to ten,
 * counted from a stored time stamp. The tests either store a stamp that lies before the fixture's
 * start time or hand the elapsed seconds to regenerate directly. Coins follow the store, while
 * brawn is cached at its first read, so a later write to the store does not show.
 */
#include "game/shell/brawn_manager.hpp"

#include "shell_fixture.hpp"

namespace shell_test {
namespace {

using game::BrawnManager;

class WalletTest : public ShellTest {
protected:
    BrawnManager& wallet() { return BrawnManager::Instance(world()); }
    // Brawn and the last grant `ago` seconds before now, as stored by an earlier run.
    void stored(int brawn, double ago) {
        auto& store = world().settings();
        store.setInt("Brawns", brawn);
        // Worked out in whole seconds, so a fraction in `ago` is dropped; 400 s before 12:00:00 is
        // stored as 11:53:20.
        auto stamp =
            engine::LocalDateTime::parse(now)->secondsSinceEpoch() - static_cast<std::int64_t>(ago);
        store.setString("BrawnsTime", engine::LocalDateTime::fromSecondsSinceEpoch(stamp).format());
    }
};

TEST_F(WalletTest, RegrowsWholePeriodsUpToTheCap) {
    struct Case {
        int brawn;
        double elapsed;
        int after;
        bool granted;
    };
    // Whole periods count: 900.5 s holds three, so 5 becomes 8, and 1200 s holds four, so 6
    // becomes 10. From 9, the three periods in 1000 s still stop at 10. Exactly 300 s grants
    // nothing but 300.5 s does, so the first period must be passed and not just reached.
    for (auto c : std::vector<Case>{{9, 301, 10, true},
                                    {10, 301, 10, true},
                                    {9, 1000, 10, true},
                                    {11, 301, 10, true},  // a reward above the cap falls back
                                    {5, 900.5, 8, true},
                                    {6, 1200, 10, true},
                                    {9, 300, 9, false},
                                    {9, 300.5, 10, true}}) {
        SCOPED_TRACE(std::to_string(c.brawn) + " brawn, " + std::to_string(c.elapsed) + " s");
        // Hides the fixture's wallet(): a new one for each case carries over no cached brawn, and
        // the store is filled before its first read.
        BrawnManager wallet(world());
        world().settings().setInt("Brawns", c.brawn);
        wallet.setBrawnsTime(world().clock().now().format());
        EXPECT_EQ(wallet.regenerate(c.elapsed), c.granted);
        EXPECT_EQ(wallet.Brawns(), c.after);
        EXPECT_EQ(world().settings().getInt("Brawns"), c.after);
        if (!c.granted) {
            EXPECT_DOUBLE_EQ(wallet.nextGetBrawnsTime, c.elapsed);
        }
    }
}

TEST_F(WalletTest, MeasuresFromTheStoredStampAndRestartsItFromNow) {
    stored(9, 400);
    EXPECT_DOUBLE_EQ(wallet().elapsedSinceGrant(), 400);
    world().clock().advance(0.25);
    EXPECT_DOUBLE_EQ(wallet().elapsedSinceGrant(), 400.25);
    EXPECT_TRUE(wallet().regenerate(wallet().elapsedSinceGrant()));
    EXPECT_EQ(wallet().Brawns(), 10);
    // The stamp restarts at the clock's whole second, so the 100.25 s beyond the period are not
    // carried over. The clock stands at 12:00:00.25, which is why the elapsed time is checked to
    // be below 1 and not to be 0.
    EXPECT_EQ(world().settings().getString("BrawnsTime"), "2026-03-01 12:00:00");
    EXPECT_LT(wallet().elapsedSinceGrant(), 1);
}

TEST_F(WalletTest, AnUnreadableStampRestartsFromNow) {
    // The stamp is in another layout than the one the wallet writes, so it counts as no time
    // passed and is replaced.
    world().settings().setString("BrawnsTime", "01/03/2026 12:00");
    EXPECT_EQ(wallet().elapsedSinceGrant(), 0);
    EXPECT_EQ(world().settings().getString("BrawnsTime"), "2026-03-01 12:00:00");
}

TEST_F(WalletTest, FreshInstallAndFirstStartValues) {
    EXPECT_EQ(wallet().Coins(), 0);
    EXPECT_EQ(wallet().Brawns(), 0);
    EXPECT_EQ(wallet().Levels(), 0);
    wallet().applyFirstStartValues();
    EXPECT_EQ(wallet().Brawns(), 10);
    EXPECT_EQ(wallet().Levels(), 1);
    auto& store = world().settings();
    EXPECT_EQ(store.getInt("FirstForestValue"), 1);
    EXPECT_EQ(store.getInt("ForestLevels"), 1);
    EXPECT_EQ(store.getString("BrawnsTime"), "2026-03-01 12:00:00");
}

TEST_F(WalletTest, CoinsAreReadOnEveryAccessAndBrawnOnce) {
    wallet().AddCoins(1250);
    world().settings().setInt("totalscore_Gun", 3000);  // mission code pays coins directly
    EXPECT_EQ(wallet().Coins(), 3000);
    // Taken from the 3000 found in the store and not from the 1250 added earlier, which leaves
    // 2500.
    wallet().DelCoins(500);
    EXPECT_EQ(world().settings().getInt("totalscore_Gun"), 2500);

    EXPECT_EQ(wallet().Brawns(), 0);
    world().settings().setInt("Brawns", 7);
    EXPECT_EQ(wallet().Brawns(), 0);  // cached
    // Adds to the cached 0 and not to the stored 7, so the result is 12 and not 19.
    wallet().AddBrawns(12);
    EXPECT_EQ(wallet().Brawns(), 12);  // rewards have no cap
    // Growth by time caps the whole sum, so 12 + 1 comes down to 10.
    wallet().AddBrawnByTime(1);
    EXPECT_EQ(wallet().Brawns(), 10);
}

TEST_F(WalletTest, NextLevelStopsAtTen) {
    wallet().setLevels(9);
    wallet().NextLevel();
    EXPECT_EQ(wallet().Levels(), 10);
    // Already at 10, so this call changes neither the level nor its stored value.
    wallet().NextLevel();
    EXPECT_EQ(wallet().Levels(), 10);
    EXPECT_EQ(world().settings().getInt("ForestLevels"), 10);
}

}  // namespace
}  // namespace shell_test
