/*
 * Keeps an output's voices in step with the world, once a frame: voices that ran out are dropped
 * first, then the frame's events stop and start voices, and last the volumes are refreshed from
 * the sources still there.
 */
#include "app/sound/voices.hpp"

#include <algorithm>

#include "engine/audio/audio_events.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/world/world.hpp"

namespace sound {

void Voices::update(engine::World& world) {
    // A voice that ran out in the output is over even before the game reports the stop.
    std::erase_if(followed_, [&](const auto& entry) {
        if (output_.playing(entry.first)) return false;
        output_.stop(entry.first);
        return true;
    });
    for (const engine::AudioEvent& event : world.service<engine::AudioEvents>().take()) {
        if (event.kind == engine::AudioEvent::Kind::Stopped) {
            // A voice already dropped above is no longer followed, so its late stop event does not
            // reach the output again.
            if (followed_.erase(event.voice) > 0) output_.stop(event.voice);
            continue;
        }
        if (!event.clip) continue;
        const engine::AudioSource* source = event.source.get();
        float volume = source ? source->effectiveVolume(event.volumeScale) : event.volume;
        Voice voice{event.voice, event.clip, event.loop, event.offset,
                    std::clamp(volume, 0.f, 1.f)};
        if (output_.start(voice, world.log()))
            followed_[event.voice] = Followed{event.source, event.volumeScale};
    }
    // A voice whose source is gone keeps its last volume.
    for (const auto& [id, voice] : followed_)
        if (const engine::AudioSource* source = voice.source.get())
            output_.setVolume(id, std::clamp(source->effectiveVolume(voice.scale), 0.f, 1.f));
}

}  // namespace sound
