#include <array>

#include "scenario_fixture.hpp"

namespace scenario {
namespace {

// What each prize of the wheel pays, and the flag it stores.
struct WheelPrize {
    int coins = 0;
    int brawn = 0;
    const char* flag = nullptr;
};
constexpr std::array<WheelPrize, 8> kPrizes = {{{500, 0, nullptr},
                                                {0, 5, "Bikes1"},
                                                {200, 0, nullptr},
                                                {0, 10, nullptr},
                                                {5000, 0, "Gun2"},
                                                {0, 2, nullptr},
                                                {500, 0, "Bikes2"},
                                                {0, 2, nullptr}}};

// The prizes the runs stopped on, from their log lines.
std::vector<int> prizesWon(const Played& r) {
    std::vector<int> won;
    const std::string mark = "奖牌ID:";
    for (const auto& text : r.logTexts())
        if (text.starts_with(mark)) won.push_back(std::stoi(text.substr(mark.size())));
    return won;
}

class WheelTest : public ScenarioTest {};

// A fresh install has no draws; a video gives five. Each draw is spent as it
// starts; during its run the draw button does nothing and the panel cannot
// be closed; the prize is paid when the highlight stops, and the tip shows
// it. After the fifth the button asks for a video again.
TEST_F(WheelTest, AVideoGivesFiveDrawsAndEachPaysItsPrize) {
    std::string script = returningPlayer({{"totalscore_Gun", 100}, {"Brawns", 3}}) + R"(
tap MainPanel/turnBtn
wait 1
show TurnPanel_New/DrawTimesText
show TurnPanel_New/button/label
tap TurnPanel_New/button
wait 0.5
show TurnPanel_New/DrawTimesText
show TurnPanel_New/button/label
)";
    for (int draw = 0; draw < 5; ++draw)
        script += R"(
tap TurnPanel_New/button
wait 1
tap TurnPanel_New/button
tap TurnPanel_New/closeBtn
show TurnPanel_New/closeBtn
get int DrawTimes
wait 6.5
show TipsPanel/countText
tap TipsPanel/getBtn
wait 1
show TurnPanel_New/closeBtn
)";
    script += R"(
show TurnPanel_New/button/label
tap TurnPanel_New/button
get int AllDrawTimes
get int totalscore_Gun
get int Brawns
get int Bikes1
get int Bikes2
get int Gun2
get int RunItemSkin_Gun2
show MainPanel/coins
)";
    Played r = run(script);

    // The only failures are the five taps on the close button during the runs.
    auto errors = r.ofType("error");
    ASSERT_EQ(errors.size(), 5u) << r.err;
    for (const auto& e : errors) EXPECT_EQ(e["command"], "tap TurnPanel_New/closeBtn");
    EXPECT_EQ(r.shown(0)["text"], "Times: 0");
    EXPECT_EQ(r.shown(1)["text"], "Reward Times");
    EXPECT_EQ(r.shown(2)["text"], "Times: 5");
    EXPECT_EQ(r.shown(3)["text"], "Draw");
    EXPECT_EQ(r.sentCount("ADShowAlert(Obtain five lottery draws!)"), 1);

    std::vector<int> won = prizesWon(r);
    ASSERT_EQ(won.size(), 5u);
    int coins = 100, brawn = 3;
    std::array<int, 8> flags{};
    for (int draw = 0; draw < 5; ++draw) {
        SCOPED_TRACE("draw " + std::to_string(draw + 1));
        const WheelPrize& prize = kPrizes.at(won[draw]);
        EXPECT_EQ(r.shown(4 + draw * 3)["interactable"], false);
        EXPECT_EQ(r.value(draw), 4 - draw) << "spent once, at the start of the run";
        EXPECT_EQ(r.shown(5 + draw * 3)["text"], std::to_string(prize.coins + prize.brawn));
        EXPECT_EQ(r.shown(6 + draw * 3)["interactable"], true);
        coins += prize.coins;
        brawn += prize.brawn;
        flags[won[draw]] = 1;
    }
    EXPECT_EQ(r.shown(19)["text"], "Reward Times");
    EXPECT_EQ(r.sentCount("TestADShowVideo(Draws)"), 2);
    EXPECT_EQ(r.value(5), 5);
    EXPECT_EQ(r.value(6), coins);
    EXPECT_EQ(r.value(7), brawn);
    EXPECT_EQ(r.value(8), flags[1]);
    EXPECT_EQ(r.value(9), flags[6]);
    EXPECT_EQ(r.value(10), flags[4]);
    EXPECT_EQ(r.value(11), 0) << "the jackpot's flag is not the shop's gun";
    EXPECT_EQ(r.shown(20)["text"], std::to_string(coins));
}

TEST_F(WheelTest, AFailedVideoGivesNoDraws) {
    Played r = run(returningPlayer() + R"(
tap MainPanel/turnBtn
wait 1
tap TurnPanel_New/button
wait 0.5
get int DrawTimes
show TurnPanel_New/DrawTimesText
show TurnPanel_New/button/label
)",
                   {"--video", "no"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.value(0), 0);
    EXPECT_EQ(r.shown(0)["text"], "Times: 0");
    EXPECT_EQ(r.shown(1)["text"], "Reward Times");
    EXPECT_EQ(r.sentCount("ADShowAlert(Lottery failed!)"), 1);
    EXPECT_TRUE(prizesWon(r).empty());
}

}  // namespace
}  // namespace scenario
