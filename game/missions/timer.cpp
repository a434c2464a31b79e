/*
 * Two loops share the split time: update counts timeLeft down each frame and splits it, while the
 * refreshLabel routine writes the result to the label every 0.2 s. Once the time falls below zero,
 * split reports it, update sets stop, and the routine ends at its next check. The failure flag
 * lives in a service of the scene tree, not in the component.
 */
#include "game/missions/timer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/missions/game_control.hpp"
#include "game/missions/text_args.hpp"

namespace game {

namespace {

// The failure flag's home: one per game instance, across scene loads.
struct ClockFailure {
    bool raised = false;
};

constexpr float kRewardSeconds = 50;
constexpr double kLabelRefresh = 0.2;  // seconds of game time

}  // namespace

// startTimer needs a number, so floatArgument reads it from the wiring's text; "abc" is logged and
// the clock is not started.
void Timer::describe(engine::ClassBuilder<Timer>& c) {
    c.field("timeLeft", &Timer::timeLeft)
        .field("stop", &Timer::stop)
        .field("text", &Timer::text)
        .call("startTimer", floatArgument(&Timer::startTimer))
        .method("addTime_AD", &Timer::addTime_AD)
        .method("f", &Timer::f);
}

bool& Timer::levelfailedz(engine::World& world) {
    return treeOf(world).service<ClockFailure>().raised;
}

std::string Timer::label(float minutes, float seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", std::lround(minutes), std::lround(seconds));
    return text;
}

void Timer::startTimer(float from) {
    stop = false;
    timeLeft = from;
    // Clears stop first and splits the new time here, so the routine started next draws it and not
    // the old one.
    update();
    startRoutine(refreshLabel());
}

void Timer::addTime_AD() {
    rewardedVideo(
        *this, "sign", [this] { timeLeft += kRewardSeconds; },
        {"奖励时间50s!", "Reward time of 50 seconds!"}, kVideoNotFinished);
}

void Timer::f() {
    bool& failed = levelfailedz(world());
    // While an earlier failure is still unconsumed, Timerbool stays set and update calls again
    // next frame.
    if (failed) return;
    Timerbool = false;
    failed = true;
}

void Timer::start() {
    takeLabel();
    split();  // so that the first refresh shows the scene's time, not 0:00
    startRoutine(refreshLabel());
    Timerbool = true;
}

void Timer::update() {
    if (!stop) {
        timeLeft -= float(tree().time().deltaTime());
        if (!split()) stop = true;
    }
    // Outside the stop check, because the frame that runs out has just set stop.
    if (timeLeft <= 0 && Timerbool) {
        log().info("LevelFail");
        f();
    }
}

bool Timer::split() {
    // 125.4 s gives 2 and 5.4, shown as 2:05; at -0.1 s the floor is -1, which is how running out
    // is noticed.
    minutes = std::floor(timeLeft / 60);
    // Seconds never show 60: 59.7 reads 0:59.
    seconds = std::min(std::fmod(timeLeft, 60.f), 59.f);
    if (minutes >= 0) return true;
    minutes = seconds = 0;
    return false;
}

void Timer::takeLabel() {
    if (GameControl* controller = GameControl::manager(world())) text = controller->Timertext;
}

engine::Routine Timer::refreshLabel() {
    while (!stop) {
        // A label missing at start is looked for again on each refresh.
        if (!text) takeLabel();
        if (text) text->text = label(minutes, seconds);
        co_await engine::waitSeconds(kLabelRefresh);
    }
}

}  // namespace game
