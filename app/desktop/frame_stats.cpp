/*
 * Counts the frames shown and the gaps between them for each named scene, measured on the steady
 * clock. shown() is called once per frame and adds to running totals, which report() turns into
 * JSON.
 */
#include "app/desktop/frame_stats.hpp"

#include <sys/resource.h>

namespace desktop {

void FrameStats::shown(const std::string& scene) {
    auto now = Clock::now();
    if (!firstFrameMs_) {
        firstFrameMs_ = std::chrono::duration<double, std::milli>(now - started_).count();
        firstFrameAt_ =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
    }
    // A frame's time is the time since the one before it, counted to its scene.
    if (last_) {
        // The first frame has no earlier one to measure from, so it counts to no scene: three
        // frames shown give two counted.
        Scene& s = scenes_[scene];
        ++s.frames;
        s.seconds += std::chrono::duration<double>(now - *last_).count();
    }
    last_ = now;
}

nlohmann::ordered_json FrameStats::report() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    nlohmann::ordered_json scenes = nlohmann::ordered_json::array();
    for (const auto& [name, s] : scenes_)
        scenes.push_back({{"name", name},
                          {"frames", s.frames},
                          {"seconds", s.seconds},
                          {"fps", s.seconds > 0 ? double(s.frames) / s.seconds : 0.0}});
    // Before a frame has been shown, firstFrameMs is -1 and firstFrameAt is 0.
    return {{"type", "stats"},
            {"firstFrameMs", firstFrameMs_.value_or(-1)},
            {"firstFrameAt", firstFrameAt_},
            {"peakRssMb", double(usage.ru_maxrss) / 1024.0},
            {"scenes", scenes}};
}

}  // namespace desktop
