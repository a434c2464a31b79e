#include <set>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// A draw with either button, its tip collected.
std::string draw(const std::string& button) {
    return "tap GirdPanel/" + button + "\nwait 0.5\ntap TipsPanel/getBtn\nwait 0.5\n";
}

constexpr const char* kOpenGrid = "tap MainPanel/girdBtn\nwait 1\n";
constexpr const char* kClose = "tap GirdPanel/closeBtn\nwait 1\n";
constexpr const char* kButtons = "show GirdPanel/freeBtn\nshow GirdPanel/openBtn\n";

// The prizes paid, from their log lines.
std::vector<std::string> paid(const Played& r) {
    std::vector<std::string> lines;
    for (const auto& text : r.logTexts())
        if (text.starts_with("奖励")) lines.push_back(text);
    return lines;
}

class GirdTest : public ScenarioTest {};

// Two free draws, then a video's; the next opening, with three boxes open,
// offers only the video. After a restart the other six come by video, each
// box once, and then the board is all collected: 3000 coins and 10 brawn.
TEST_F(GirdTest, EachBoxPaysOnceAcrossOpeningsAndRestarts) {
    Played first =
        run(returningPlayer({{"Brawns", 0}}) + kOpenGrid + kButtons + draw("freeBtn") + kButtons +
            draw("freeBtn") + kButtons + draw("openBtn") + kClose + kOpenGrid + kButtons);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::vector<std::pair<bool, bool>> offered = {
        {true, false}, {true, false}, {false, true}, {false, true}};
    for (std::size_t i = 0; i < offered.size(); ++i) {
        SCOPED_TRACE("buttons " + std::to_string(i));
        EXPECT_EQ(first.shown(2 * i)["active"], offered[i].first);
        EXPECT_EQ(first.shown(2 * i + 1)["active"], offered[i].second);
    }
    EXPECT_EQ(paid(first).size(), 3u);
    EXPECT_EQ(first.sentCount("TestADShowVideo(GirdDraw)"), 1);

    std::string rest = std::string("wait 2\n") + kOpenGrid;
    for (int box = 0; box < 6; ++box) rest += draw("openBtn");
    rest += "tap GirdPanel/openBtn\nwait 0.5\ntap GirdPanel/freeBtn\n";
    rest += "get int totalscore_Gun\nget int Brawns\n";
    for (int box = 0; box < 9; ++box) rest += "get int GirdBox" + std::to_string(box) + "\n";
    Played later = again(rest);
    EXPECT_EQ(later.ofType("error").size(), 1u) << "the free button stays hidden";
    std::vector<std::string> all = paid(first);
    for (const auto& line : paid(later)) all.push_back(line);
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), 9u) << "no box twice";
    EXPECT_EQ(
        later.sentCount("ADShowAlert(Congratulations on receiving all the Nine Palaces rewards!)"),
        1);
    EXPECT_EQ(later.value(0), 3000);
    EXPECT_EQ(later.value(1), 10);
    for (int box = 0; box < 9; ++box) EXPECT_EQ(later.value(2 + box), 1) << "box " << box;
}

// One box opened in an earlier opening: this one gives two more free draws.
// Its picture, and each newly opened one, grows into view over a second.
TEST_F(GirdTest, FewerThanTwoOpenBoxesGiveTwoFreeDrawsAgain) {
    Played r = run(returningPlayer({{"GirdBox4", 1}}) + "tap MainPanel/girdBtn\nframes 2\n" +
                   "show GirdPanel/imgs[4]\nshow GirdPanel/Items[4]/box\nwait 1.2\n" +
                   "show GirdPanel/imgs[4]\n" + kButtons + draw("freeBtn") + kButtons +
                   draw("freeBtn") + kButtons);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_LT(r.shown(0)["scale"][0].get<float>(), 0.2f);
    EXPECT_EQ(r.shown(1)["active"], false);
    EXPECT_FLOAT_EQ(r.shown(2)["scale"][0].get<float>(), 1.f);
    EXPECT_EQ(r.shown(3)["active"], true);
    EXPECT_EQ(r.shown(5)["active"], true);
    EXPECT_EQ(r.shown(7)["active"], false);
    EXPECT_EQ(r.shown(8)["active"], true);
    std::vector<std::string> lines = paid(r);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0], "奖励300金币") << "box 4 was open already";
    EXPECT_NE(lines[1], "奖励300金币");
    EXPECT_NE(lines[0], lines[1]);
}

TEST_F(GirdTest, AFailedVideoDrawPaysNothing) {
    Played r = run(returningPlayer({{"GirdBox0", 1}, {"GirdBox1", 1}}) + kOpenGrid + kButtons +
                       "tap GirdPanel/openBtn\nwait 1\nget int totalscore_Gun\n",
                   {"--video", "no"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.shown(0)["active"], false);
    EXPECT_EQ(r.shown(1)["active"], true);
    EXPECT_EQ(r.value(0), 0);
    EXPECT_TRUE(paid(r).empty());
    EXPECT_EQ(r.sentCount("ADShowAlert(Failed to draw lottery!)"), 1);
}

}  // namespace
}  // namespace scenario
