#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "app/sound/voices.hpp"

namespace sound {

// Mixes voices in memory into interleaved stereo 16-bit frames at the rate the
// caller asks, for a host that plays them itself. Clips are decoded on their
// first start and kept; each is resampled to the asked rate by straight lines
// between its samples, and the sum is clamped.
class Mixer final : public VoiceOutput {
public:
    bool start(const Voice& voice, engine::Log& log) override;
    void stop(std::uint64_t voice) override;
    void setVolume(std::uint64_t voice, float volume) override;
    bool playing(std::uint64_t voice) const override;

    // Writes the next `count` frames (2 * count samples) at `rate` frames a
    // second, and moves every voice on by that much time.
    void mix(std::int16_t* frames, std::size_t count, int rate);

private:
    struct Clip {
        std::vector<float> samples;  // interleaved, `channels` a frame
        int channels = 1;
        int rate = 0;
        std::size_t frames() const { return samples.size() / std::size_t(channels); }
    };
    struct Playing {
        const Clip* clip = nullptr;
        double position = 0;  // in the clip's frames
        bool loop = false;
        float volume = 0;
        bool done = false;
    };

    const Clip* clip(const engine::AudioClip& what, engine::Log& log);
    void mixBlock(std::int16_t* frames, std::size_t count, int rate);

    std::map<std::filesystem::path, std::unique_ptr<Clip>> clips_;  // null: it would not load
    std::unordered_map<std::uint64_t, Playing> playing_;
    std::vector<float> sum_;
};

}  // namespace sound
