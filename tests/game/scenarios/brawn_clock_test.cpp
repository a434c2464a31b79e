/*
 * Scripts set the stored brawn count and time, move the game's clock, and read back the menu's
 * text and the settings, to pin one brawn for each five minutes passed.
 */
#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class BrawnClockTest : public ScenarioTest {};

TEST_F(BrawnClockTest, MenuTimerCountsUpAndGrantsAfterFiveMinutes) {
    Played r = run(R"(
set int FirstForestValue 1
set int ForestLevels 1
set int Brawns 9
set string BrawnsTime "2026-03-01 12:00:00"
wait 2
show MainPanel/brawns
clock "2026-03-01 12:04:07"
frames 1
show MainPanel/brawnsTime
clock "2026-03-01 12:04:59"
frames 1
show MainPanel/brawns
clock +1
frames 1
show MainPanel/brawns
show MainPanel/brawnsTime
get string BrawnsTime
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["text"], "9/10");
    // Minutes and seconds come without padding: 12:04:07 is 247 s past the stored 12:00:00, so 4
    // and 7.
    EXPECT_EQ(r.shown(1)["text"], "4:7");
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.shown(2)["text"], "9/10");  // 299 s and a frame
    EXPECT_EQ(r.shown(3)["text"], "10/10");
    EXPECT_EQ(r.shown(4)["active"], false);
    EXPECT_EQ(r.value(0), "2026-03-01 12:05:00");  // just past 300 s: granted, from now
}

TEST_F(BrawnClockTest, ReturningAfterTwentyMinutesGrantsEveryPeriodAtOnce) {
    Played r = run(R"(
set int FirstForestValue 1
set int ForestLevels 1
set int Brawns 6
set string BrawnsTime "2026-03-01 11:40:00"
wait 2
show MainPanel/brawns
get int Brawns
)");
    // Twenty minutes hold four periods, and 6 + 4 = 10 just fills the count.
    EXPECT_EQ(r.shown(0)["text"], "10/10");
    EXPECT_EQ(r.value(0), 10);
}

}  // namespace
}  // namespace scenario
