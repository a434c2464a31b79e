/*
 * Plays voices by reading decoded clips at fractional positions and summing them into one buffer.
 * Starting a voice fetches its clip from a cache keyed by file and records a playback entry under
 * the voice's id; mixing then moves those entries on, block by block. Entries point into the
 * cache, which never drops a clip, so the pointers hold as long as the mixer does. A voice that
 * runs out is only marked done, and its entry stays until it is stopped or its id is started
 * again.
 */
#include "app/sound/mixer.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/log/log.hpp"
#include "engine/resources/assets.hpp"

namespace sound {

namespace {

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

// The sample of `channel` at a fractional frame, on the line between its neighbours.
float sampleAt(const std::vector<float>& samples, int channels, std::size_t frames, double position,
               int channel, bool loop) {
    // Needs a position below the frame count, which mixBlock sees to before it calls. Position
    // 2.25 gives frames 2 and 3 with weight 0.25: three quarters of a, one quarter of b.
    auto first = std::size_t(position);
    std::size_t second = first + 1;
    // Past the last frame a loop blends into frame 0; otherwise the last frame is held, so nothing
    // is read beyond the samples.
    if (second >= frames) second = loop ? 0 : first;
    auto weight = float(position - double(first));
    float a = samples[first * std::size_t(channels) + std::size_t(channel)];
    float b = samples[second * std::size_t(channels) + std::size_t(channel)];
    return a + (b - a) * weight;
}

}  // namespace

const Mixer::Clip* Mixer::clip(const engine::AudioClip& what, engine::Log& log) {
    auto found = clips_.find(what.file);
    // A null entry is a hit too, so a file that failed is neither reopened nor warned about again.
    if (found != clips_.end()) return found->second.get();
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CloseFile> file(sf_open(what.file.c_str(), SFM_READ, &info));
    std::unique_ptr<Clip> loaded;
    if (file && info.channels > 0 && info.samplerate > 0) {
        loaded = std::make_unique<Clip>();
        loaded->channels = info.channels;
        loaded->rate = info.samplerate;
        loaded->samples.resize(std::size_t(info.frames) * std::size_t(info.channels));
        sf_count_t read = sf_readf_float(file.get(), loaded->samples.data(), info.frames);
        // Trims to the frames really decoded; any left over would play as silence and lengthen the
        // clip.
        loaded->samples.resize(std::size_t(std::max<sf_count_t>(read, 0)) *
                               std::size_t(info.channels));
    } else {
        log.warning("cannot play \"" + what.path + "\" (" + what.file.string() +
                    "): " + sf_strerror(file.get()));
    }
    return clips_.emplace(what.file, std::move(loaded)).first->second.get();
}

bool Mixer::start(const Voice& voice, engine::Log& log) {
    const Clip* decoded = voice.clip ? clip(*voice.clip, log) : nullptr;
    if (!decoded || decoded->frames() == 0) return false;
    double position = std::max(0.0, voice.offset) * decoded->rate;
    auto length = double(decoded->frames());
    if (position >= length) {
        if (!voice.loop) return false;  // started at its end: nothing left to hear
        // A looping start past the end wraps: 250 frames into a 100-frame clip begins at 50.
        position = std::fmod(position, length);
    }
    playing_[voice.id] = Playing{decoded, position, voice.loop, voice.volume};
    return true;
}

void Mixer::stop(std::uint64_t voice) {
    playing_.erase(voice);
}

void Mixer::setVolume(std::uint64_t voice, float volume) {
    auto found = playing_.find(voice);
    if (found != playing_.end()) found->second.volume = volume;
}

bool Mixer::playing(std::uint64_t voice) const {
    auto found = playing_.find(voice);
    return found != playing_.end() && !found->second.done;
}

void Mixer::mix(std::int16_t* frames, std::size_t count, int rate) {
    // In blocks, so that a long ask needs no more memory than a short one.
    constexpr std::size_t kBlock = 4096;
    for (std::size_t done = 0; done < count; done += kBlock)
        mixBlock(frames + done * 2, std::min(kBlock, count - done), rate);
}

void Mixer::mixBlock(std::int16_t* frames, std::size_t count, int rate) {
    sum_.assign(count * 2, 0.f);
    for (auto& [id, voice] : playing_) {
        if (voice.done) continue;
        const Clip& clip = *voice.clip;
        std::size_t length = clip.frames();
        // Clip frames per output frame: a 22050 Hz clip mixed at 44100 moves on by 0.5.
        double step = double(clip.rate) / rate;
        for (std::size_t i = 0; i < count; ++i) {
            if (voice.position >= double(length)) {
                if (!voice.loop) {
                    voice.done = true;
                    break;
                }
                // Keeps the overshoot, so 100.25 becomes 0.25 in a 100-frame clip and the loop
                // stays in time. The length is not zero, as start refuses empty clips.
                voice.position = std::fmod(voice.position, double(length));
            }
            for (int channel = 0; channel < 2; ++channel) {
                // A mono clip sounds on both sides.
                int from = std::min(channel, clip.channels - 1);
                sum_[i * 2 + std::size_t(channel)] +=
                    voice.volume *
                    sampleAt(clip.samples, clip.channels, length, voice.position, from, voice.loop);
            }
            voice.position += step;
        }
    }
    // Clamping first keeps loud sums within 16 bits: voices adding up to 1.4 give 32767.
    for (std::size_t i = 0; i < count * 2; ++i)
        frames[i] = std::int16_t(std::lround(std::clamp(sum_[i], -1.f, 1.f) * 32767.f));
}

}  // namespace sound
