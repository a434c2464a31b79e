/*
 * Tracks what a source plays by the clock alone: a voice remembers when position 0 of its clip
 * fell, and position and end follow from the time since. Each start goes through startVoice and
 * each stop through finish, which queue events under the same voice id. The main clip is either
 * playing or paused, never both, while one-shots sit in their own list until they end or stop()
 * clears them.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_events.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/time/time.hpp"

namespace engine {

void AudioSource::describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("mute", &AudioSource::mute)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .method("Play", &AudioSource::play)
        .method("Stop", &AudioSource::stop)
        .method("Pause", &AudioSource::pause)
        .method("UnPause", &AudioSource::unPause);
}

double AudioSource::now() const {
    return tree().time().realtime();
}

bool AudioSource::ended(const Voice& voice, bool loops) const {
    return !loops && now() - voice.startedAt >= voice.clip->length;
}

float AudioSource::effectiveVolume(float volumeScale) const {
    if (mute) return 0.f;
    // The clamp comes before the listener's share: volume 0.8 at scale 1.5 is cut to 1, and a
    // listener at 0.5 then gives 0.5.
    return std::clamp(volume * volumeScale, 0.f, 1.f) *
           tree().service<AudioMixer>().listenerVolume();
}

AudioSource::Voice AudioSource::startVoice(const AudioClip* what, float volumeScale, bool loops,
                                           double offset) {
    auto& events = tree().service<AudioEvents>();
    // Backdating the start by the offset makes a resumed clip go on where it was: resumed at time
    // 100 with offset 3 it gets startedAt 97, so time() gives 3 again.
    Voice voice{events.newVoice(), what, now() - offset};
    events.push({AudioEvent::Kind::Started, voice.id, this, what, effectiveVolume(volumeScale),
                 loops, offset, volumeScale});
    return voice;
}

void AudioSource::finish(const Voice& voice) {
    tree().service<AudioEvents>().push(
        {AudioEvent::Kind::Stopped, voice.id, this, voice.clip, 0.f, false, 0});
}

bool AudioSource::mayPlay() const {
    if (isActiveAndEnabled() && !gameObject().destroyQueued()) return true;
    // Its disable has passed, so nothing would ever stop the sound.
    log().warning("AudioSource on \"" + gameObject().name() + "\" cannot play while disabled");
    return false;
}

void AudioSource::play() {
    if (!mayPlay()) return;
    // The old voice is finished before the clip is looked at, so play() without a clip still
    // silences it. One-shots go on.
    if (playing_) finish(*playing_);
    playing_.reset();
    paused_.reset();
    if (!clip) return;
    playing_ = startVoice(clip, 1, loop, 0);
}

void AudioSource::stop() {
    if (playing_) finish(*playing_);
    playing_.reset();
    paused_.reset();
    for (const auto& voice : oneShots_) finish(voice);
    oneShots_.clear();
}

void AudioSource::pause() {
    if (!isPlaying()) return;
    // The position must be read while playing_ is still set; for a looping clip it lies within the
    // current round.
    paused_ = Paused{playing_->clip, time()};
    finish(*playing_);
    playing_.reset();
}

void AudioSource::unPause() {
    if (!paused_) return;
    playing_ = startVoice(paused_->clip, 1, loop, paused_->at);
    paused_.reset();
}

void AudioSource::playOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !mayPlay()) return;
    oneShots_.push_back(startVoice(oneShot, volumeScale, false, 0));
}

bool AudioSource::isPlaying() const {
    return playing_ && !ended(*playing_, loop);
}

double AudioSource::time() const {
    if (paused_) return paused_->at;
    if (!playing_) return 0;
    double position = now() - playing_->startedAt;
    double length = playing_->clip->length;
    // A clip without length has no position, and fmod by zero would give NaN.
    if (length <= 0) return 0;
    return loop ? std::fmod(position, length) : std::min(position, length);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
    // A disabled or destroyed source falls silent; the front end must hear of it.
    stop();
}

void AudioSource::update() {
    if (playing_) {
        double length = playing_->clip->length;
        if (ended(*playing_, loop)) {
            finish(*playing_);
            playing_.reset();
        } else if (loop && length > 0) {
            // Counting from the start of the current round lets clearing `loop`
            // finish this round instead of cutting the sound.
            double into = now() - playing_->startedAt;
            // With length 2, a start at 10 and now at 15, two whole rounds have passed and the
            // start moves to 14.
            playing_->startedAt += std::floor(into / length) * length;
        }
    }
    std::erase_if(oneShots_, [&](const Voice& voice) {
        if (!ended(voice, false)) return false;
        finish(voice);
        return true;
    });
}

}  // namespace engine
