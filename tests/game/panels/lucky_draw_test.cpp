#include "game/panels/lucky_draw.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/panels/turn_panel.hpp"

namespace {

// Every draw from 1 to 100 once: each prize wins exactly its weight, and the
// whole sum falls back to the first prize.
TEST(LuckyDraw, OverEveryDrawEachPrizeWinsItsWeight) {
    const auto& rate = game::TurnPanel_New::rate;
    std::array<int, 8> wins{};
    for (int r = 1; r <= 100; ++r) ++wins.at(game::weightedPick(rate, r));
    EXPECT_EQ(wins, rate);
    EXPECT_EQ(game::weightedPick(rate, 100), 0);
    EXPECT_EQ(game::weightedPick(rate, 12), 0);
    EXPECT_EQ(game::weightedPick(rate, 13), 1);
    EXPECT_EQ(game::weightedPick(rate, 99), 7);
}

// The highlight goes on to the last box, round the board twice, then from the
// first box to the prize; on the prize's own box it still goes round twice.
TEST(LuckyDraw, TheHighlightPassesTheBoardTwiceBeforeItStops) {
    std::vector<int> twice;
    for (int lap = 0; lap < 2; ++lap)
        for (int i = 0; i < 8; ++i) twice.push_back(i);

    std::vector<int> fromStart = twice;
    fromStart.insert(fromStart.begin(), twice.begin(), twice.begin() + 8);
    fromStart.insert(fromStart.end(), {0, 1, 2});
    EXPECT_EQ(game::highlightPath(0, 2, 8), fromStart);

    std::vector<int> onItsOwnBox = {5, 6, 7};
    onItsOwnBox.insert(onItsOwnBox.end(), twice.begin(), twice.end());
    onItsOwnBox.insert(onItsOwnBox.end(), {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(game::highlightPath(5, 5, 8), onItsOwnBox);

    std::vector<int> toTheLast = {7};
    toTheLast.insert(toTheLast.end(), twice.begin(), twice.end());
    EXPECT_EQ(game::highlightPath(7, 7, 8), toTheLast) << "it already stands on the prize";
}

}  // namespace
