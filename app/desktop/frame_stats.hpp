#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace desktop {

// How the window kept up: when the first frame was shown, and frames per
// second in each scene, on the wall clock.
class FrameStats {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameStats(Clock::time_point started) : started_(started) {}

    // A frame of `scene` was shown.
    void shown(const std::string& scene);
    // {"type": "stats", "firstFrameMs", "firstFrameAt" (Unix seconds), "peakRssMb",
    //  "scenes": [{"name", "frames", "seconds", "fps"}]}
    nlohmann::ordered_json report() const;

private:
    struct Scene {
        long frames = 0;
        double seconds = 0;
    };
    Clock::time_point started_;
    std::optional<Clock::time_point> last_;
    std::optional<double> firstFrameMs_;
    double firstFrameAt_ = 0;
    std::map<std::string, Scene> scenes_;
};

}  // namespace desktop
