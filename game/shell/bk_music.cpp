/*
 * Plays the music and the short sounds, and keeps their two volumes in the settings store. awake
 * registers the component in a world service, from which Instance and the free playSound fetch it.
 * The music uses one lasting source, while each sound gets a temporary tagged object, so
 * ClaerVoice can find them all by tag. Voices come from a routine that draws clips at random and
 * waits out each one.
 */
#include "game/shell/bk_music.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/resources/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world.hpp"

namespace game {

namespace {
// Changing either settings key orphans the stored volume, and reads then fall back to 1.
constexpr const char* kMusicValue = "GameMusicValue";
constexpr const char* kSoundValue = "GameSoundValue";
constexpr const char* kTempSounds = "TempSounds";

// A handle, not a raw pointer, so that Instance gives null once the component is gone.
struct MusicInstance {
    engine::Handle<BKMusic> music;
};
}  // namespace

void BKMusic::describe(engine::ClassBuilder<BKMusic>& c) {
    c.field("bkSource", &BKMusic::bkSource)
        .field("talkVoiceRes", &BKMusic::talkVoiceRes)
        .field("isStopVoice", &BKMusic::isStopVoice)
        .field("musicValue", &BKMusic::musicValue)
        .field("soundValue", &BKMusic::soundValue)
        .call("PlayMusic", [](BKMusic& m, std::string_view res) { m.PlayMusic(res); })
        .method("StopMusic", &BKMusic::StopMusic)
        .method("OpenSound", &BKMusic::OpenSound)
        .method("StopSound", &BKMusic::StopSound)
        .call("PlaySound", [](BKMusic& m, std::string_view res) { m.PlaySound(res); })
        .method("ClaerVoice", &BKMusic::ClaerVoice)
        .call("PlayVoice", [](BKMusic& m) { m.PlayVoice(); });
}

BKMusic* BKMusic::Instance(engine::World& world) {
    return world.service<MusicInstance>().music.get();
}

void playSound(engine::World& world, std::string_view res) {
    if (BKMusic* music = BKMusic::Instance(world)) music->PlaySound(res);
}

void BKMusic::awake() {
    // The last music object to awake becomes the one Instance returns.
    world().service<MusicInstance>().music = this;
    if (!bkSource) bkSource = getComponent<engine::AudioSource>();
    // Both stored volumes are applied and written back in one flush, not one each.
    engine::SettingsStore& settings = world().settings();
    musicValue = MusicValue();
    if (bkSource) bkSource->volume = musicValue;
    // On a first run both reads give the default 1, and this stores it.
    settings.setFloat(kMusicValue, musicValue);
    settings.setFloat(kSoundValue, SoundValue());
    settings.flush();
    world().dontDestroyOnLoad(gameObject());
}

// Each call reads the store again and overwrites the field, so a value written straight to
// musicValue is lost here.
float BKMusic::MusicValue() {
    musicValue = world().settings().getFloat(kMusicValue, 1.f);
    return musicValue;
}

// Stores the volume without touching the source; ChangeMusicValue does both.
void BKMusic::setMusicValue(float value) {
    musicValue = value;
    world().settings().setFloat(kMusicValue, value);
    world().settings().flush();
}

float BKMusic::SoundValue() {
    soundValue = world().settings().getFloat(kSoundValue, 1.f);
    return soundValue;
}

void BKMusic::setSoundValue(float value) {
    soundValue = value;
    world().settings().setFloat(kSoundValue, value);
    world().settings().flush();
}

void BKMusic::ChangeMusicValue(float value) {
    if (bkSource) bkSource->volume = value;
    setMusicValue(value);
}

// Turns the music fully on: the stored volume becomes 1 even when there is no source to play
// through. The mute is lifted because StopMusic sets it.
void BKMusic::PlayMusic(std::string_view res) {
    setMusicValue(1.f);
    if (!bkSource) return;
    bkSource->clip = world().resources().clip(res);
    bkSource->volume = MusicValue();
    bkSource->play();
    bkSource->mute = false;
}

void BKMusic::StopMusic() {
    if (bkSource) {
        bkSource->stop();
        bkSource->mute = true;
    }
    // The stored zero keeps the music silent after a restart too, since awake applies it to the
    // source.
    setMusicValue(0.f);
}

// Zero is stored first, so sounds spawned from now on are silent, and those already playing are
// then removed.
void BKMusic::StopSound() {
    setSoundValue(0.f);
    ClaerVoice();
}

// Mutes without changing the stored volume or stopping playback.
void BKMusic::SetIsOpen(bool isOpen) {
    if (bkSource) bkSource->mute = !isOpen;
}

// The volume is read once, at spawn, so a later change does not reach a sound already playing. The
// tag is what lets ClaerVoice remove it.
engine::GameObject* BKMusic::spawnSound(const engine::AudioClip* clip) {
    engine::GameObject* object = world().createObject("SoundTempObj");
    object->setTag(kTempSounds);
    // A click whose button loads a scene is heard to its end.
    world().dontDestroyOnLoad(*object);
    auto* source = object->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->volume = SoundValue();
    source->play();
    return object;
}

// The object goes after desTime whatever the clip's length: with the default, a three-second clip
// is heard for one second.
void BKMusic::PlaySound(std::string_view res, double desTime) {
    world().destroy(spawnSound(world().resources().clip(res)), desTime);
}

// Removes every tagged sound, button clicks included, not just voices.
void BKMusic::ClaerVoice() {
    stopAllRoutines();
    isStopVoice = true;
    for (engine::GameObject* sound : world().findAllWithTag(kTempSounds)) world().destroy(sound);
}

// Uses at most the first four names: with six, the last two are never drawn.
void BKMusic::PlayVoice() {
    std::vector<const engine::AudioClip*> clips;
    std::size_t count = std::min<std::size_t>(talkVoiceRes.size(), 4);
    for (std::size_t i = 0; i < count; ++i)
        clips.push_back(world().resources().clip("Sounds/" + talkVoiceRes[i]));
    PlayVoice(std::move(clips));
}

void BKMusic::PlayVoice(std::vector<const engine::AudioClip*> audioClips) {
    // An empty list would leave the loop no clip to pick.
    if (audioClips.empty()) return;
    startRoutine(voiceLoop(std::move(audioClips)));
}

// One voice after another until sounds are switched off.
engine::Routine BKMusic::voiceLoop(std::vector<const engine::AudioClip*> clips) {
    for (;;) {
        const engine::AudioClip* clip =
            clips[world().random().range(0, static_cast<int>(clips.size()))];
        engine::GameObject* voice = spawnSound(clip);
        if (isStopVoice) {
            world().destroy(voice);
            co_return;
        }
        // A missing clip counts as zero seconds. After a two-second clip the next voice starts at
        // once, while the old object lingers until the third second.
        co_await engine::waitSeconds(clip ? clip->length : 0.0);
        world().destroy(voice, 1.0);
    }
}

}  // namespace game
