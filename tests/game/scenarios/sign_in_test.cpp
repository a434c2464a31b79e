#include <algorithm>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

class DailySignInTest : public ScenarioTest {};

constexpr const char* kOpenSignIn = "tap MainPanel/signBtn\nwait 1\n";
constexpr const char* kReopen = "tap SignPanel/closeBtn\nwait 1\ntap MainPanel/signBtn\nwait 1\n";

// A player whose first day was `first` and who signed the days listed.
std::string signedBefore(const std::string& first, std::vector<int> days, int coins = 0) {
    std::vector<std::pair<std::string, int>> stored = {{"checkDayCount", int(days.size())},
                                                       {"totalscore_Gun", coins}};
    for (int d = 0; d < 7; ++d) {
        bool done = std::find(days.begin(), days.end(), d) != days.end();
        stored.emplace_back("CheckInRecord" + std::to_string(d), done ? 2 : 1);
    }
    return "set string checkDay " + first + "\n" + returningPlayer(stored);
}

// The markers of a day card, as "later", "today", "signed" or "missed" (none).
std::string look(const Played& r, std::size_t first) {
    const char* names[] = {"later", "today", "signed"};
    std::string seen;
    for (std::size_t m = 0; m < 3; ++m)
        if (r.shown(first + m)["active"] == true)
            seen += (seen.empty() ? "" : "+") + std::string(names[m]);
    return seen.empty() ? "missed" : seen;
}

std::string showDay(int day) {
    std::string card = "SignPanel/day" + std::to_string(day) + "/";
    return "show " + card + "later\nshow " + card + "today\nshow " + card + "signed\n";
}

// The first sign-in starts the cycle on that day and pays 200; the same day
// again only says so; the next day is current and pays 400.
TEST_F(DailySignInTest, FirstDaySameDayAgainAndTheNextDay) {
    Played r = run(returningPlayer() + kOpenSignIn + showDay(1) + showDay(2) + R"(
tap SignPanel/day3
get int checkDayCount
get string checkDay
get int totalscore_Gun
tap SignPanel/day1
get int totalscore_Gun
)" + showDay(1));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(look(r, 0), "today");
    EXPECT_EQ(look(r, 3), "later");
    EXPECT_EQ(r.value(0), 1);
    EXPECT_EQ(r.value(1), "2026-03-01");
    EXPECT_EQ(r.value(2), 200);
    EXPECT_EQ(r.value(3), 200) << "signed once a day";
    EXPECT_EQ(look(r, 6), "signed");
    EXPECT_EQ(r.sentCount("ADShowAlert(Congratulations on signing get 200 coin rewards!)"), 1);
    EXPECT_EQ(r.sentCount("ADShowAlert(Signed in!)"), 1);
    EXPECT_TRUE(r.logged("今日签到成功，未签到天数为0"));
    EXPECT_EQ(r.sentCount("ADShowNative(107)"), 1);

    // The calendar open across midnight counts the new day once it is shown again.
    Played next = again("wait 2\n" + std::string(kOpenSignIn) + "clock +86400\n" + kReopen +
                            showDay(1) + showDay(2) + showDay(3) + R"(
tap SignPanel/day7
get int totalscore_Gun
get int checkDayCount
get string checkDay
tap SignPanel/day2
get int totalscore_Gun
)",
                        {"--now", "2026-03-01 23:30:00"});
    ASSERT_EQ(next.status, 0) << next.err;
    EXPECT_EQ(look(next, 0), "signed");
    EXPECT_EQ(look(next, 3), "today");
    EXPECT_EQ(look(next, 6), "later");
    EXPECT_EQ(next.value(0), 600);
    EXPECT_EQ(next.value(1), 2);
    EXPECT_EQ(next.value(2), "2026-03-01") << "the cycle keeps its first day";
    EXPECT_EQ(next.value(3), 600);
    EXPECT_TRUE(next.logged("今日已签到"));
}

// Three days after the first, days 2 and 3 were missed: day 4 pays 700 and
// the missed ones are signed by video for 400 and 600, without counting as
// sign-ins. A failed video signs nothing.
TEST_F(DailySignInTest, MissedDaysAreSignedByVideo) {
    Played r = run(signedBefore("2026-02-26", {0}) + kOpenSignIn + showDay(2) + showDay(3) +
                   showDay(4) + showDay(5) + R"(
tap SignPanel/day4
get int totalscore_Gun
tap SignPanel/day2/buSignBtn
wait 1
get int totalscore_Gun
get int CheckInRecord1
get int checkDayCount
)" + showDay(2) + R"(
tap SignPanel/day3/buSignBtn
wait 1
get int totalscore_Gun
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(look(r, 0), "missed");
    EXPECT_EQ(look(r, 3), "missed");
    EXPECT_EQ(look(r, 6), "today");
    EXPECT_EQ(look(r, 9), "later");
    EXPECT_EQ(r.value(0), 700);
    EXPECT_EQ(r.value(1), 1100);
    EXPECT_EQ(r.value(2), 2);
    EXPECT_EQ(r.value(3), 2) << "videos are not sign-ins";
    EXPECT_EQ(look(r, 12), "signed");
    EXPECT_EQ(r.value(4), 1700);
    EXPECT_EQ(r.sentCount("TestADShowVideo(sign)"), 2);
    EXPECT_TRUE(r.logged("补签1"));
    EXPECT_TRUE(r.logged("今日签到成功，未签到天数为2"));

    // Under the markers of a later or a signed day, the video button asks for nothing.
    Played later = again(R"(
wait 2
tap MainPanel/signBtn
wait 1
tap SignPanel/day5/buSignBtn
tap SignPanel/day2/buSignBtn
tap SignPanel/day4/buSignBtn
wait 1
get int totalscore_Gun
)");
    ASSERT_EQ(later.status, 0) << later.err;
    EXPECT_EQ(later.value(0), 1700);
    EXPECT_EQ(later.sentCount("TestADShowVideo(sign)"), 0);
}

TEST_F(DailySignInTest, AFailedVideoSignsNothing) {
    Played r = run(signedBefore("2026-02-27", {0}) + kOpenSignIn + R"(
tap SignPanel/day2/buSignBtn
wait 1
get int totalscore_Gun
get int CheckInRecord1
)" + showDay(2),
                   {"--video", "no"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.value(1), 1);
    EXPECT_EQ(look(r, 0), "missed");
    EXPECT_EQ(
        r.sentCount(
            "ADShowAlert(Only by watching the complete video can the endorsement be successful!)"),
        1);
}

// The seventh day pays 5000; past it no day is current, and only missed days
// can still be signed.
TEST_F(DailySignInTest, TheSeventhDayAndAfterTheCycle) {
    Played seventh = run(signedBefore("2026-02-23", {0, 1, 2, 3, 4, 5}) + kOpenSignIn + showDay(7) +
                         "tap SignPanel/day1\nget int totalscore_Gun\n" + showDay(7));
    ASSERT_EQ(seventh.status, 0) << seventh.err;
    EXPECT_EQ(look(seventh, 0), "today");
    EXPECT_EQ(seventh.value(0), 5000);
    EXPECT_EQ(look(seventh, 3), "signed");

    Played after =
        run(signedBefore("2026-02-21", {0, 2}) + kOpenSignIn + showDay(2) + showDay(7) + R"(
tap SignPanel/day7
get int totalscore_Gun
get int checkDayCount
tap SignPanel/day7/buSignBtn
wait 1
get int totalscore_Gun
)");
    ASSERT_EQ(after.status, 0) << after.err;
    EXPECT_TRUE(after.logged("7"));
    EXPECT_EQ(look(after, 0), "missed");
    EXPECT_EQ(look(after, 3), "missed");
    EXPECT_EQ(after.value(0), 0) << "no day is current eight days on";
    EXPECT_EQ(after.value(1), 2);
    EXPECT_EQ(after.value(2), 5000);
    EXPECT_EQ(after.sentCount("ADShowAlert(Signed in!)"), 0);
}

// A clock moved back across midnight makes no day current: signing only says
// that today is signed, and pays nothing; the real next day is signed as usual.
TEST_F(DailySignInTest, AClockMovedBackAcrossMidnight) {
    Played r = run(signedBefore("2026-03-01", {0}, 200) + kOpenSignIn + R"(
clock "2026-02-28 23:50:00"
)" + kReopen + showDay(1) +
                       showDay(2) + R"(
tap SignPanel/day2
get int totalscore_Gun
clock "2026-03-02 00:10:00"
)" + kReopen + "tap SignPanel/day2\nget int totalscore_Gun\n",
                   {"--now", "2026-03-01 00:05:00"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.logged("2026-02-28-2026-03-01=-1"));
    EXPECT_EQ(look(r, 0), "signed");
    EXPECT_EQ(look(r, 3), "later");
    EXPECT_EQ(r.value(0), 200);
    EXPECT_EQ(r.sentCount("ADShowAlert(Signed in!)"), 1);
    EXPECT_EQ(r.value(1), 600);
}

// A day from outside the template that is no day does nothing.
TEST_F(DailySignInTest, ADayThatIsNoDayDoesNothing) {
    Played r = run(signedBefore("2026-02-27", {0}) + kOpenSignIn + R"(
call SignPanel Sign 1e30
call SignPanel BuSign -2147483648
call SignPanel BuSign 8
wait 1
get int totalscore_Gun
get int checkDayCount
)");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.value(1), 1);
    EXPECT_EQ(r.sentCount("TestADShowVideo(sign)"), 0);
    EXPECT_TRUE(r.logged("SignPanel: \"1e30\" is not a day"));
}

// In Chinese; and a day's button clicks as the others do.
TEST_F(DailySignInTest, AlertsInChinese) {
    Played r = run(returningPlayer() + kOpenSignIn +
                       "wait 0.2\ntap SignPanel/day1\nfind AudioSource\n" + "tap SignPanel/day1\n",
                   {"--lang", "zh"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.ofType("found").at(0)["paths"], Json({"BKMusic", "SoundTempObj"}));
    EXPECT_EQ(r.sentCount("ADShowAlert(恭喜签到获得 200 积分奖励!)"), 1);
    EXPECT_EQ(r.sentCount("ADShowAlert(今日已签到!)"), 1);
}

}  // namespace
}  // namespace scenario
