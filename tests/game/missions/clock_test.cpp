/*
 * Tests the mission clock: how it writes its label, how it runs out, and how a rewarded video adds
 * time. Timer counts timeLeft down while stop is false. On expiry it raises a flag kept per world,
 * which GameControl takes on an update, clearing it and showing the lost panel. Tests call
 * controller() first when they need the fixture's clock and that handover, and build a Timer of
 * their own when the clock has to stand alone. Time moves only through frames, wait or tick.
 */
#include "game/missions/timer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/missions/game_control.hpp"
#include "mission_fixture.hpp"

namespace missions_test {
namespace {

using ClockTest = MissionTest;

TEST_F(ClockTest, TheLabelShowsWholeMinutesAndRoundedSecondsThatNeverReachSixty) {
    struct Case {
        float timeLeft;
        const char* label;
    };
    // 125.4 seconds are 2 minutes and 5.4, rounded to 5. 119.6 would round its 59.6 to 60, so the
    // label stays at 1:59 and does not show 1:60. Near zero, 0.5 still reads 0:01 while 0.4 reads
    // 0:00.
    for (Case c : {Case{125.4f, "2:05"},
                   {59.7f, "0:59"},
                   {119.6f, "1:59"},
                   {60.f, "1:00"},
                   {1.f, "0:01"},
                   {0.5f, "0:01"},
                   {0.4f, "0:00"},
                   {0.f, "0:00"},
                   {600.f, "10:00"}}) {
        // Before any frame no time has passed, so the label shows the time given.
        support::TestWorld fresh;
        auto* label = fresh.createObject("Timertext")->addComponent<engine::Text>();
        auto* timer = fresh.createObject("clock")->addComponent<game::Timer>();
        timer->text = label;
        timer->startTimer(c.timeLeft);
        EXPECT_EQ(label->text, c.label) << c.timeLeft;
    }
    // 58.5 tells this rule from rounding halves to the even number, which would give 58.
    EXPECT_EQ(game::Timer::label(0, 58.5f), "0:59");  // halves round up
}

TEST_F(ClockTest, ARunningClockRefreshesTheControllersLabelFromTheFirstFrame) {
    game::GameControl* control = controller();
    // The marker text shows whether the clock has written to the label.
    control->Timertext->text = "drawn";
    clock->timeLeft = 90;
    clock->stop = false;
    frames(1);
    EXPECT_EQ(clock->text, control->Timertext);
    EXPECT_EQ(control->Timertext->text, "1:30");
    // One frame and 31 seconds leave just under 59 seconds, which round to 0:59.
    wait(31);
    EXPECT_EQ(control->Timertext->text, "0:59");

    // A stopped clock keeps the label as the scene drew it.
    support::TestWorld fresh;
    auto* label = fresh.createObject("Timertext")->addComponent<engine::Text>();
    label->text = "drawn";
    // The flag stop is not set here: a new Timer is stopped until something starts it.
    auto* stopped = fresh.createObject("clock")->addComponent<game::Timer>();
    stopped->text = label;
    stopped->timeLeft = 90;
    for (int i = 0; i < 30; ++i) fresh.tick(kFrame);
    EXPECT_EQ(label->text, "drawn");
    EXPECT_EQ(stopped->timeLeft, 90);
}

TEST_F(ClockTest, ExpiryRaisesTheFlagOnceAndTheControllerShowsTheLostPanel) {
    game::GameControl* control = controller();
    clock->timeLeft = 1;
    clock->stop = false;
    // This is a reference to the world's flag, so later checks see its current value without
    // asking again.
    bool& failed = game::Timer::levelfailedz(world());

    // The limit of 120 frames ends the loop if the clock never expires. The counter grows by one
    // for each frame run, so it can be compared with the expected 60.
    int frame = 0;
    while (logCount("LevelFail") == 0 && frame++ < 120) frames(1);
    ASSERT_EQ(logCount("LevelFail"), 1);
    EXPECT_NEAR(frame, 60, 1);  // one second of frames
    // Either component may update first. If the controller came after the clock, the panel is
    // already shown; if it came before, the flag is still up and one more frame is needed.
    if (shownCount("LostPanel") == 0) {
        EXPECT_TRUE(failed);  // handed over, to be taken on the controller's next update
        frames(1);
    }
    EXPECT_EQ(shown, std::vector<std::string>{"LostPanel"});
    EXPECT_FALSE(failed);
    EXPECT_EQ(logCount("levelfailed"), 1);

    wait(2);
    EXPECT_TRUE(clock->stop);
    EXPECT_EQ(logCount("LevelFail"), 1);
    EXPECT_EQ(shownCount("LostPanel"), 1);

    // Started again, the clock runs but has no second failure to raise.
    hidePanel("LostPanel");
    // Starting the clock writes the label at once, before a frame has passed. Waiting 3 seconds
    // then takes the 2 second clock past its end a second time.
    clock->startTimer(2);
    EXPECT_FALSE(clock->stop);
    EXPECT_EQ(control->Timertext->text, "0:02");
    wait(3);
    EXPECT_TRUE(clock->stop);
    EXPECT_FALSE(failed);
    EXPECT_EQ(logCount("LevelFail"), 1);
    EXPECT_EQ(shownCount("LostPanel"), 1);
}

TEST_F(ClockTest, AMissionWithoutAControllerKeepsTheFlagForLaterConsumers) {
    // With no controller in the world nothing takes the flag, so it is still raised long after the
    // 0.1 seconds have run out.
    auto* timer = object("clock")->addComponent<game::Timer>();
    timer->timeLeft = 0.1f;
    timer->stop = false;
    wait(1);
    EXPECT_TRUE(game::Timer::levelfailedz(world()));
    EXPECT_TRUE(shown.empty());
}

TEST_F(ClockTest, ARewardedVideoAddsFiftySecondsOnlyWhenWatched) {
    struct Case {
        const char* answer;
        float timeLeft;
        const char* alert;
    };
    for (Case c : {Case{"callMsg", 60, "ADShowAlert(Reward time of 50 seconds!)"},
                   Case{"callFail", 10, "ADShowAlert(Watch the full video to get rewarded!)"}}) {
        auto* timer = object("clock")->addComponent<game::Timer>();
        timer->timeLeft = 10;
        // One frame runs before the list is cleared, so that messages sent while the timer starts
        // do not mix with those of the video.
        frames(1);
        host.sent.clear();
        timer->addTime_AD();
        EXPECT_EQ(host.sent, std::vector<std::string>{"TestADShowVideo(sign)"});
        // The answer is only queued here and reaches the timer during the next frame. Watched, it
        // turns 10 seconds into 60; refused, it leaves 10.
        world().hostCalls().post({"ClientIdeMessage", c.answer, "ok"});
        frames(1);
        EXPECT_EQ(timer->timeLeft, c.timeLeft) << c.answer;
        EXPECT_TRUE(timer->stop) << "the video does not start a stopped clock";
        EXPECT_EQ(host.sent.back(), c.alert);
    }
}

TEST_F(ClockTest, TimeAddedAfterExpiryNeitherRestartsTheClockNorFailsAgain) {
    controller();
    clock->timeLeft = 0.2f;
    clock->stop = false;
    wait(0.5);
    ASSERT_EQ(shownCount("LostPanel"), 1);
    clock->addTime_AD();
    world().hostCalls().post({"ClientIdeMessage", "callMsg", "ok"});
    frames(1);
    // The bound lies a little below 50 because the clock may have stepped slightly past zero when
    // it expired.
    EXPECT_GT(clock->timeLeft, 49.f);
    EXPECT_TRUE(clock->stop);
    wait(1);
    EXPECT_GT(clock->timeLeft, 49.f);
    EXPECT_EQ(logCount("LevelFail"), 1);
}

}  // namespace
}  // namespace missions_test
