#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/time/routine.hpp"

namespace game {

// The music object: the music and sound switches (kept in the save store) and
// the short interface sounds of every panel. It registers itself as it is
// created and survives every scene load.
class BKMusic : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BKMusic>& c);

    // The registered music object, or null when no scene has made one.
    static BKMusic* Instance(engine::World& world);

    engine::Handle<engine::AudioSource> bkSource;
    std::vector<std::string> talkVoiceRes;  // voice clip names under "Sounds/"
    bool isStopVoice = false;
    float musicValue = 1.f;
    float soundValue = 1.f;

    float MusicValue();
    void setMusicValue(float value);
    float SoundValue();
    void setSoundValue(float value);

    void ChangeMusicValue(float value);
    void ChangeSoundValue(float value) { setSoundValue(value); }
    void PlayMusic(std::string_view res);
    void StopMusic();
    void OpenSound() { setSoundValue(1.f); }
    void StopSound();
    void SetIsOpen(bool isOpen);
    // A one-shot object that plays the clip and is destroyed after desTime
    // seconds of game time.
    void PlaySound(std::string_view res, double desTime = 1.0);
    void ClaerVoice();
    void PlayVoice();
    void PlayVoice(std::vector<const engine::AudioClip*> audioClips);

    void awake() override;

private:
    engine::GameObject* spawnSound(const engine::AudioClip* clip);
    engine::Routine voiceLoop(std::vector<const engine::AudioClip*> clips);
};

// Plays an interface sound through the music object, when there is one.
void playSound(engine::World& world, std::string_view res);

}  // namespace game
