/*
 * Ends missions through the win and lost panels and checks what happens as they appear and where
 * winning leads. Both panels stop time, play a sound and message the host. The next button then
 * spends a brawn, raises the unlocked count up to ten and moves to the following mission through
 * the loading scene. Winning mission ten with ten unlocked hides that button. The tests run over
 * tables of cases, whose PrintTo and naming functions make a failing row readable.
 */
#include "panels_fixture.hpp"

namespace panels_test {
namespace {

using game::LostPanel;
using game::WinPanel;

struct Outcome {
    const char* name;
    // Wraps end<Result>() so that both panel types come back as their common base.
    game::BasePanel* (*end)(PanelsTest&);
    std::vector<std::string> told;  // to the host as the panel appears
    const char* sound;
    friend void PrintTo(const Outcome& c, std::ostream* out) { *out << c.name; }
};

class ResultAppears : public PanelsTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(ResultAppears, StopsTimePlaysItsSoundAndTellsTheHostAtOnce) {
    const Outcome& outcome = GetParam();
    play(3, 5, 3);
    // Marked before the panel opens, since its own appearance is the first entry looked for.
    std::size_t before = mark();
    game::BasePanel* panel = outcome.end(*this);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(happened(outcome.told, before));
    EXPECT_EQ(timeScale(), 0.f);
    EXPECT_EQ(playing(outcome.sound), 1);
    double stoppedAt = gameTime();
    wait(2);
    EXPECT_EQ(gameTime(), stoppedAt);
    EXPECT_TRUE(panel->gameObject().activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(
    , ResultAppears,
    ::testing::Values(
        Outcome{"Won",
                [](PanelsTest& test) -> game::BasePanel* { return test.end<WinPanel>(); },
                {"panel WinPanel shown", "onReqOperate(3)", "TestADShowNative(103)"},
                "Sounds/Win"},
        Outcome{"Lost",
                [](PanelsTest& test) -> game::BasePanel* { return test.end<LostPanel>(); },
                {"panel LostPanel shown", "onReqOperate(4)", "TestADShowNative(104)"},
                "Sounds/Lost"}),
    [](const auto& row) { return std::string(row.param.name); });

// One win: the mission won, the levels unlocked and the LevelUnlock counter beforehand, then the
// unlocked count and the mission expected after pressing next.
struct NextCase {
    int won, unlocked, levelUnlock;
    int unlockedAfter;
    std::string nextMission;
    friend void PrintTo(const NextCase& c, std::ostream* out) {
        *out << "mission " << c.won << " won with " << c.unlocked << " unlocked";
    }
};

class WinNext : public PanelsTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(WinNext, SpendsABrawnUnlocksOneMoreLevelAndPlaysTheMissionAfter) {
    const NextCase& c = GetParam();
    play(c.won, 4, c.unlocked);
    world().settings().setInt(game::MissionKeys::LevelUnlock, c.levelUnlock);
    WinPanel* won = end<WinPanel>();
    ASSERT_NE(won, nullptr);
    std::size_t before = mark();
    press(won->nextBtn);
    EXPECT_EQ(timeScale(), 1.f);
    EXPECT_EQ(wallet().Brawns(), 3);
    EXPECT_EQ(stored(game::BrawnManager::levelSaveName), c.unlockedAfter);
    // This follows the unlocked count, not the mission being entered: with mission 2 won and 5
    // unlocked it becomes 6, while level 3 is the one played.
    EXPECT_EQ(wallet().tempLevelId, c.unlockedAfter);
    // The counter rises even when the unlocked count cannot: the last row stays at 10 unlocked
    // while its counter goes from 9 to 10.
    EXPECT_EQ(stored(game::MissionKeys::LevelUnlock), c.levelUnlock + 1);
    EXPECT_EQ(stored(game::kLevelClick), c.won + 1);
    wait(2);
    EXPECT_TRUE(
        happened({"panel LoadPanel shown", "panel WinPanel hidden", "panel GamePanel hidden",
                  "ADShowNative(108)", "scene LoadScene", "scene " + c.nextMission},
                 before));
    // The old in-game panel was hidden on the way, so finding one here shows that the next mission
    // has brought up its own.
    EXPECT_NE(ui().GetPanel<game::GamePanel>(), nullptr);
    EXPECT_EQ(world().activeScene().name(), c.nextMission);
    EXPECT_EQ(ui().GetPanel<WinPanel>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(, WinNext,
                         ::testing::Values(NextCase{1, 1, 0, 2, "Level HoodMem2"},
                                           // replaying an earlier mission still unlocks one
                                           NextCase{2, 5, 4, 6, "Level SchoolBus Driving3"},
                                           NextCase{9, 9, 8, 10, "Level6killingatbeach10"},
                                           // ten is the most there are
                                           NextCase{5, 10, 9, 10, "Level2Ambulancedriving5"}),
                         [](const auto& row) {
                             return "Won" + std::to_string(row.param.won) + "Of" +
                                    std::to_string(row.param.unlocked);
                         });

struct LastCase {
    // The order is the reverse of NextCase: LastCase{10, 9, ...} means mission 9 won with 10
    // unlocked.
    int unlocked, won;
    bool nextShown;
    int tempLevelId;
    friend void PrintTo(const LastCase& c, std::ostream* out) {
        *out << "mission " << c.won << " won with " << c.unlocked << " unlocked";
    }
};

class WinLast : public PanelsTest, public ::testing::WithParamInterface<LastCase> {};

TEST_P(WinLast, TheLastMissionWonHidesNextAndPointsBackToTheFirst) {
    const LastCase& c = GetParam();
    play(c.won, 4, c.unlocked);
    // A marker that differs from 1, so the reset in the first row shows and the other two rows
    // prove that the value is left alone.
    wallet().tempLevelId = 7;
    WinPanel* won = end<WinPanel>();
    ASSERT_NE(won, nullptr);
    EXPECT_EQ(won->nextBtn->gameObject().activeSelf(), c.nextShown);
    EXPECT_TRUE(won->restartBtn->gameObject().activeInHierarchy());
    EXPECT_TRUE(won->homeBtn->gameObject().activeInHierarchy());
    EXPECT_EQ(wallet().tempLevelId, c.tempLevelId);
}

INSTANTIATE_TEST_SUITE_P(, WinLast,
                         ::testing::Values(LastCase{10, 10, false, 1},
                                           // next stays unless both are past nine
                                           LastCase{10, 9, true, 7}, LastCase{9, 10, true, 7}),
                         [](const auto& row) {
                             return "Won" + std::to_string(row.param.won) + "Of" +
                                    std::to_string(row.param.unlocked);
                         });

}  // namespace
}  // namespace panels_test
