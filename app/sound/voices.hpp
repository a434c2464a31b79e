#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/core/handle.hpp"

namespace engine {
class AudioSource;
class Log;
class World;
struct AudioClip;
}  // namespace engine

namespace sound {

// A sound a front end plays, as the world started it.
struct Voice {
    std::uint64_t id = 0;
    const engine::AudioClip* clip = nullptr;
    bool loop = false;
    double offset = 0;  // seconds into the clip where it starts
    float volume = 0;   // 0..1
};

// Where the voices sound: SDL_mixer's channels, or a mix in memory.
class VoiceOutput {
public:
    virtual ~VoiceOutput() = default;
    // False when it cannot play the voice; the voice is then forgotten.
    virtual bool start(const Voice& voice, engine::Log& log) = 0;
    virtual void stop(std::uint64_t voice) = 0;
    virtual void setVolume(std::uint64_t voice, float volume) = 0;
    // False once a voice that does not loop has run out.
    virtual bool playing(std::uint64_t voice) const = 0;
};

// Follows a world's sound events into an output: each start becomes a voice,
// each stop ends one, and every voice keeps its source's current volume.
class Voices {
public:
    explicit Voices(VoiceOutput& output) : output_(output) {}
    Voices(const Voices&) = delete;
    Voices& operator=(const Voices&) = delete;

    // After each frame: takes the frame's events and plays them.
    void update(engine::World& world);

private:
    struct Followed {
        engine::Handle<engine::AudioSource> source;
        float scale = 1;  // a one-shot's share of its source's volume
    };

    VoiceOutput& output_;
    std::unordered_map<std::uint64_t, Followed> followed_;
};

}  // namespace sound
