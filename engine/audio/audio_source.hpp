#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/resources/assets.hpp"

namespace engine {

// Plays clips on real time, so sounds go on while the game is paused. Headless,
// playing is bookkeeping: each start and stop becomes an AudioEvent.
class AudioSource : public Component {
public:
    static void describe(ClassBuilder<AudioSource>& c);

    const AudioClip* clip = nullptr;
    float volume = 1;  // 0..1
    bool mute = false;
    bool loop = false;
    bool playOnAwake = true;  // plays `clip` whenever the source is enabled

    // Starts `clip` from its beginning. A disabled or dying source plays nothing.
    void play();
    // Stops the clip and every one-shot.
    void stop();
    void pause();
    void unPause();
    // Plays `clip` over whatever else plays, once, at volume * volumeScale.
    void playOneShot(const AudioClip* oneShot, float volumeScale = 1);

    bool isPlaying() const;
    bool isPaused() const { return paused_.has_value(); }
    // Seconds into the clip (kept while paused).
    double time() const;
    std::size_t oneShotsPlaying() const { return oneShots_.size(); }
    // volume (times `volumeScale`, as a one-shot plays) times the listener's, 0 when muted.
    float effectiveVolume(float volumeScale = 1) const;

    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    struct Voice {
        std::uint64_t id = 0;
        const AudioClip* clip = nullptr;
        double startedAt = 0;  // real time when position 0 of the clip played
    };

    bool mayPlay() const;  // only while active, enabled and not being destroyed
    double now() const;
    bool ended(const Voice& voice, bool loops) const;
    Voice startVoice(const AudioClip* what, float volumeScale, bool loops, double offset);
    void finish(const Voice& voice);

    struct Paused {
        const AudioClip* clip = nullptr;
        double at = 0;
    };

    std::optional<Voice> playing_;
    std::optional<Paused> paused_;
    std::vector<Voice> oneShots_;
};

}  // namespace engine
