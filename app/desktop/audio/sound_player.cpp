/*
 * Turns voices into SDL_mixer playback. Each update passes the world to the voice bookkeeping,
 * which starts, stops and adjusts voices through an output that gives each one a mixer channel.
 * Clips are loaded once per file and shared; a voice that begins partway into its clip also owns a
 * chunk of its own. A channel must be halted before its chunk is freed, and the chunks go before
 * the audio is closed.
 */
#include "app/desktop/audio/sound_player.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/sound/voices.hpp"
#include "engine/audio/audio_events.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/assets.hpp"
#include "engine/world/world.hpp"

namespace desktop {

namespace {

// The number of channels to begin with, not a limit: freeChannel doubles it when all are taken.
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
    // Nothing is copied, so `whole` must outlive the tail.
    return makeChunk(whole.abuf + skip, whole.alen - skip, false, whole.volume);
}

// `whole` turned to begin `skip` bytes in: played in a loop it sounds as the
// clip looping from that point, with no seam where it wraps.
Chunk rotatedFrom(const Mix_Chunk& whole, Uint32 skip) {
    // With 12 bytes and a skip of 4, bytes 4 to 11 come first and bytes 0 to 3 follow. The new
    // chunk owns this copy.
    auto* samples = static_cast<Uint8*>(SDL_malloc(whole.alen));
    if (!samples) throw std::bad_alloc();
    std::memcpy(samples, whole.abuf + skip, whole.alen - skip);
    std::memcpy(samples + (whole.alen - skip), whole.abuf, skip);
    return makeChunk(samples, whole.alen, true, whole.volume);
}

// Values outside 0 to 1 are clamped first; 0.5 gives 64 of SDL_mixer's 128.
int mixVolume(float volume) {
    return int(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// SDL_mixer's channels, one a voice.
class Channels final : public sound::VoiceOutput {
public:
    bool device = false;
    int frequency = 0;
    Uint32 frameBytes = 0;
    int channels = 0;
    bool paused = false;

    bool start(const sound::Voice& voice, engine::Log& log) override;
    void stop(std::uint64_t voice) override;
    void setVolume(std::uint64_t voice, float volume) override;
    bool playing(std::uint64_t voice) const override;
    // The voices' chunks may point into the clips' samples: they go first.
    void clear() {
        voices.clear();
        clips.clear();
    }

private:
    struct Playing {
        int channel = 0;
        Chunk part;  // what plays when it started past the clip's beginning
    };

    Mix_Chunk* clip(const engine::AudioClip& clip, engine::Log& log);
    int freeChannel();

    std::map<std::filesystem::path, Chunk> clips;  // null: the file would not load
    std::unordered_map<std::uint64_t, Playing> voices;
};

Mix_Chunk* Channels::clip(const engine::AudioClip& what, engine::Log& log) {
    auto found = clips.find(what.file);
    if (found != clips.end()) return found->second.get();
    // A failed load is stored as null as well, so a broken file is tried, and warned about, only
    // once.
    Chunk loaded(Mix_LoadWAV(what.file.c_str()));
    if (!loaded)
        log.warning("cannot play \"" + what.path + "\" (" + what.file.string() +
                    "): " + Mix_GetError());
    return clips.emplace(what.file, std::move(loaded)).first->second.get();
}

int Channels::freeChannel() {
    // A channel counts as taken while its voice is in the map, even after the sound has ended;
    // stop is what gives it back.
    std::vector<bool> taken(std::size_t(channels), false);
    for (const auto& [id, voice] : voices) taken[std::size_t(voice.channel)] = true;
    auto free = std::find(taken.begin(), taken.end(), false);
    if (free != taken.end()) return int(free - taken.begin());
    // With all 32 taken, the mixer grows to 64 and channel 32, the first new one, is returned.
    int first = channels;
    channels = Mix_AllocateChannels(channels * 2);
    return first;
}

bool Channels::start(const sound::Voice& voice, engine::Log& log) {
    Mix_Chunk* whole = clip(*voice.clip, log);
    if (!whole || whole->alen == 0) return false;

    // Rounded down to whole frames, so playback cannot begin in the middle of a sample. Half a
    // second at 44100 Hz with 4 bytes a frame skips 22050 frames, or 88200 bytes.
    auto skip = Uint32(std::max(0.0, std::floor(voice.offset * frequency))) * frameBytes;
    if (skip >= whole->alen) {
        if (!voice.loop) return false;  // started at its end: nothing left to hear
        // A loop started past its end wraps: a skip of 2400 bytes into a clip of 1000 begins at
        // 400. Empty clips were refused above, so the divisor is not zero.
        skip %= whole->alen;
    }
    Chunk part;
    if (skip > 0) part = voice.loop ? rotatedFrom(*whole, skip) : tailOf(*whole, skip);

    int channel = freeChannel();
    if (Mix_PlayChannel(channel, part ? part.get() : whole, voice.loop ? -1 : 0) < 0) {
        log.warning("cannot play \"" + voice.clip->path + "\": " + Mix_GetError());
        return false;
    }
    // The mixer keeps a channel's volume from one sound to the next, so it is set anew for each
    // voice.
    Mix_Volume(channel, mixVolume(voice.volume));
    // A pause of all channels does not cover a sound started later, so this one is held by itself.
    if (paused) Mix_Pause(channel);
    // Moving the pointer leaves the chunk where it is, so the mixer's own pointer to it stays
    // valid.
    voices[voice.id] = Playing{channel, std::move(part)};
    return true;
}

void Channels::stop(std::uint64_t voice) {
    auto found = voices.find(voice);
    if (found == voices.end()) return;
    // Halted before the erase, which frees the chunk the channel may be reading.
    Mix_HaltChannel(found->second.channel);
    voices.erase(found);
}

void Channels::setVolume(std::uint64_t voice, float volume) {
    auto found = voices.find(voice);
    if (found != voices.end()) Mix_Volume(found->second.channel, mixVolume(volume));
}

bool Channels::playing(std::uint64_t voice) const {
    auto found = voices.find(voice);
    return found != voices.end() && Mix_Playing(found->second.channel);
}

}  // namespace

struct SoundPlayer::State {
    // Declared before `voices`, which is built on a reference to it.
    Channels output;
    sound::Voices voices{output};
};

SoundPlayer::SoundPlayer() : state_(std::make_unique<State>()) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device's actual format sets the byte arithmetic: 16-bit stereo makes 4 bytes a frame.
    Uint16 format = 0;
    int outputs = 0;
    Mix_QuerySpec(&state_->output.frequency, &format, &outputs);
    state_->output.frameBytes = Uint32(SDL_AUDIO_BITSIZE(format) / 8 * outputs);
    state_->output.channels = Mix_AllocateChannels(kChannels);
    state_->output.device = true;
}

SoundPlayer::~SoundPlayer() {
    if (!state_->output.device) return;
    // The order matters: no channel may be reading when the chunks are freed, and they are freed
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    state_->output.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundPlayer::hasDevice() const {
    return state_->output.device;
}

// Without a device the frame's sound events are still taken, and dropped.
void SoundPlayer::update(engine::World& world) {
    if (state_->output.device)
        state_->voices.update(world);
    else
        world.service<engine::AudioEvents>().take();
}

void SoundPlayer::setPaused(bool paused) {
    // Remembered for start, which must hold sounds that begin during the pause.
    state_->output.paused = paused;
    if (!state_->output.device) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace desktop
