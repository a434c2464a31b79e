#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handle.hpp"

namespace engine {

class AudioSource;
struct AudioClip;

// A sound starting or stopping, for a front end that plays them. A pause is a
// stop; resuming is a start at an offset.
struct AudioEvent {
    enum class Kind { Started, Stopped };
    Kind kind = Kind::Started;
    std::uint64_t voice = 0;  // the same number on a sound's start and stop
    Handle<AudioSource> source;
    const AudioClip* clip = nullptr;
    float volume = 0;  // effective volume when it started
    bool loop = false;
    double offset = 0;      // seconds into the clip where it starts
    float volumeScale = 1;  // a one-shot's share of its source's volume
};

// The sound events of a game instance, waiting for a front end to take them.
class AudioEvents {
public:
    // Without a front end nobody drains the list; past this the oldest go.
    static constexpr std::size_t kMaxPending = 4096;

    void push(AudioEvent event);
    std::vector<AudioEvent> take();
    const std::vector<AudioEvent>& pending() const { return pending_; }
    std::uint64_t newVoice() { return ++lastVoice_; }

private:
    std::vector<AudioEvent> pending_;
    std::uint64_t lastVoice_ = 0;
};

}  // namespace engine
