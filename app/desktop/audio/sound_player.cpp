#include "app/desktop/audio/sound_player.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_events.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/world/world.hpp"

namespace desktop {

namespace {

constexpr int kChannels = 32;

struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

// Mix_FreeChunk frees the struct with SDL_free, and the samples too when
// `allocated` is set.
Chunk makeChunk(Uint8* samples, Uint32 bytes, bool ownsSamples, Uint8 volume) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (!chunk) throw std::bad_alloc();
    *chunk = Mix_Chunk{ownsSamples ? 1 : 0, samples, bytes, volume};
    return Chunk(chunk);
}

// The samples of `whole` from `skip` bytes on, read in place.
Chunk tailOf(const Mix_Chunk& whole, Uint32 skip) {
    return makeChunk(whole.abuf + skip, whole.alen - skip, false, whole.volume);
}

// `whole` turned to begin `skip` bytes in: played in a loop it sounds as the
// clip looping from that point, with no seam where it wraps.
Chunk rotatedFrom(const Mix_Chunk& whole, Uint32 skip) {
    auto* samples = static_cast<Uint8*>(SDL_malloc(whole.alen));
    if (!samples) throw std::bad_alloc();
    std::memcpy(samples, whole.abuf + skip, whole.alen - skip);
    std::memcpy(samples + (whole.alen - skip), whole.abuf, skip);
    return makeChunk(samples, whole.alen, true, whole.volume);
}

int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

struct SoundPlayer::State {
    struct Voice {
        int channel = 0;
        engine::Handle<engine::AudioSource> source;
        float scale = 1;  // a one-shot's share of its source's volume
        Chunk part;       // what plays when it started past the clip's beginning
    };

    bool device = false;
    int frequency = 0;
    Uint32 frameBytes = 0;
    int channels = 0;
    bool paused = false;
    std::map<std::filesystem::path, Chunk> clips;  // null: the file would not load
    std::unordered_map<std::uint64_t, Voice> voices;

    Mix_Chunk* clip(const engine::AudioClip& clip, engine::Log& log);
    int freeChannel();
    void forgetFinished();
    void start(const engine::AudioEvent& event, engine::World& world);
    void stop(std::uint64_t voice);
};

Mix_Chunk* SoundPlayer::State::clip(const engine::AudioClip& what, engine::Log& log) {
    auto found = clips.find(what.file);
    if (found != clips.end()) return found->second.get();
    Chunk loaded(Mix_LoadWAV(what.file.c_str()));
    if (!loaded)
        log.warning("cannot play \"" + what.path + "\" (" + what.file.string() +
                    "): " + Mix_GetError());
    return clips.emplace(what.file, std::move(loaded)).first->second.get();
}

int SoundPlayer::State::freeChannel() {
    std::vector<bool> taken(std::size_t(channels), false);
    for (const auto& [id, voice] : voices) taken[std::size_t(voice.channel)] = true;
    auto free = std::find(taken.begin(), taken.end(), false);
    if (free != taken.end()) return int(free - taken.begin());
    int first = channels;
    channels = Mix_AllocateChannels(channels * 2);
    return first;
}

// A voice whose sound ran out in the mixer gives its channel back even before
// the game reports the stop.
void SoundPlayer::State::forgetFinished() {
    std::erase_if(voices, [](const auto& entry) { return !Mix_Playing(entry.second.channel); });
}

void SoundPlayer::State::start(const engine::AudioEvent& event, engine::World& world) {
    if (!event.clip) return;
    Mix_Chunk* whole = clip(*event.clip, world.log());
    if (!whole || whole->alen == 0) return;

    auto skip = Uint32(std::max(0.0, std::floor(event.offset * frequency))) * frameBytes;
    if (skip >= whole->alen) {
        if (!event.loop) return;  // started at its end: nothing left to hear
        skip %= whole->alen;
    }
    Chunk part;
    if (skip > 0) part = event.loop ? rotatedFrom(*whole, skip) : tailOf(*whole, skip);

    const engine::AudioSource* source = event.source.get();
    int channel = freeChannel();
    if (Mix_PlayChannel(channel, part ? part.get() : whole, event.loop ? -1 : 0) < 0) {
        world.log().warning("cannot play \"" + event.clip->path + "\": " + Mix_GetError());
        return;
    }
    Mix_Volume(channel,
               mixVolume(source ? source->effectiveVolume(event.volumeScale) : event.volume));
    if (paused) Mix_Pause(channel);
    voices[event.voice] = Voice{channel, event.source, event.volumeScale, std::move(part)};
}

void SoundPlayer::State::stop(std::uint64_t voice) {
    auto found = voices.find(voice);
    if (found == voices.end()) return;
    Mix_HaltChannel(found->second.channel);
    voices.erase(found);
}

SoundPlayer::SoundPlayer() : state_(std::make_unique<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Uint16 format = 0;
    int outputs = 0;
    Mix_QuerySpec(&state_->frequency, &format, &outputs);
    state_->frameBytes = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * outputs);
    state_->channels = Mix_AllocateChannels(kChannels);
    state_->device = true;
}

SoundPlayer::~SoundPlayer() {
    if (!state_->device) return;
    Mix_HaltChannel(-1);
    // The voices' chunks may point into the clips' samples: they go first.
    state_->voices.clear();
    state_->clips.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::hasDevice() const {
    return state_->device;
}

void SoundPlayer::update(engine::World& world) {
    auto events = world.service<engine::AudioEvents>().take();
    if (!state_->device) return;
    state_->forgetFinished();
    for (const auto& event : events) {
        if (event.kind == engine::AudioEvent::Kind::Started)
            state_->start(event, world);
        else
            state_->stop(event.voice);
    }
    for (const auto& [id, voice] : state_->voices)
        if (const engine::AudioSource* source = voice.source.get())
            Mix_Volume(voice.channel, mixVolume(source->effectiveVolume(voice.scale)));
}

void SoundPlayer::setPaused(bool paused) {
    state_->paused = paused;
    if (!state_->device) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace desktop
