/*
 * Pauses a mission twice through the in-game panel's button and checks that game time stands still
 * until resume and that each pause makes its own request to the host.
 */
#include "panels_fixture.hpp"

namespace panels_test {
namespace {

using game::PausePanel;

class PausePanelTest : public PanelsTest {};

TEST_F(PausePanelTest, StopsTimeUntilResumedAndAsksForAnInterstitialOnEveryPause) {
    play(1, 5, 1);
    std::size_t before = mark();
    PausePanel* paused = pause();
    ASSERT_NE(paused, nullptr);
    EXPECT_EQ(timeScale(), 0.f);
    EXPECT_TRUE(
        happened({"panel PausePanel shown", "ADShowNative(101)", "TestADInterstitial()"}, before));
    double stoppedAt = gameTime();
    wait(1);
    EXPECT_EQ(gameTime(), stoppedAt);
    EXPECT_TRUE(paused->gameObject().activeInHierarchy());

    // Sounds from earlier presses may still be playing, so the resume click is checked as one more
    // than before.
    int clicks = playing("Sounds/Button");
    press(paused->resumeBtn);
    EXPECT_EQ(timeScale(), 1.f);
    EXPECT_EQ(count("ADShowNative(108)"), 1);
    EXPECT_EQ(playing("Sounds/Button"), clicks + 1);
    wait(0.6);
    EXPECT_EQ(ui().GetPanel<PausePanel>(), nullptr);
    EXPECT_GT(gameTime(), stoppedAt);
    EXPECT_NE(ui().GetPanel<game::GamePanel>(), nullptr);

    ASSERT_NE(pause(), nullptr);
    EXPECT_EQ(timeScale(), 0.f);
    // Counted over the whole timeline: one request for each of the two pauses.
    EXPECT_EQ(count("TestADInterstitial()"), 2);
}

}  // namespace
}  // namespace panels_test
