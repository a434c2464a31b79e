#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.hpp"
#include "support/test_world.hpp"

// What the game's fixtures share: a host that records, and frames of virtual time.
namespace support {

inline constexpr double kFrame = 1.0 / 60;

// Every message the game sends, as "name(param)", and every link it opens.
class RecordingHost : public engine::HostInterface {
public:
    void call(std::string_view method, std::string_view argument) override {
        sent.push_back(std::string(method) + "(" + std::string(argument) + ")");
    }
    void openURL(std::string_view url) override { opened.emplace_back(url); }
    std::vector<std::string> sent, opened;
};

// `n` frames of 1/60 s.
inline void frames(WorldView world, int n) {
    for (int i = 0; i < n; ++i) world.tick(kFrame);
}

// Seconds of real time (of game time too, at time scale 1) in frames of 1/60 s.
inline void wait(WorldView world, double seconds) {
    frames(world, static_cast<int>(seconds * 60 + 0.5));
}

// How many of `lines` are exactly `text`.
inline int countOf(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
}

}  // namespace support
