#pragma once

#include <cstdint>

#include "engine/core/time_stream.hpp"

namespace engine {

// Frame time, sampled once per frame so everything in a frame sees one value.
class Time {
public:
    // A hitch longer than this advances game time by this much only, so nothing
    // jumps through a wall; real time stays honest.
    static constexpr double kMaxGameDelta = 1.0 / 3.0;

    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.f ? 0.f : scale; }

    double deltaTime() const { return delta_; }
    double unscaledDeltaTime() const { return realDelta_; }
    double time() const { return gameTime_; }
    double realtime() const { return realTime_; }
    double delta(TimeStream s) const { return s == TimeStream::Game ? delta_ : realDelta_; }
    double now(TimeStream s) const { return s == TimeStream::Game ? gameTime_ : realTime_; }
    // Whether a moment has come, forgiving the rounding of summed frame times
    // (sixty frames of 1/60 s are one second).
    bool reached(TimeStream s, double moment) const { return now(s) >= moment - 1e-9; }
    std::uint64_t frameCount() const { return frames_; }

    void advance(double realDelta);

private:
    float timeScale_ = 1.f;
    double delta_ = 0, realDelta_ = 0, gameTime_ = 0, realTime_ = 0;
    std::uint64_t frames_ = 0;
};

}  // namespace engine
