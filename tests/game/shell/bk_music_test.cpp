/*
 * Checks the music object that applies the stored volumes and starts sounds: how it reads and
 * writes the two volume settings, and how long its sounds stay. One-shot sounds and voices appear
 * as objects tagged TempSounds, which the tests count after moving time on.
 */
#include "game/shell/bk_music.hpp"

#include "engine/settings/settings_backend.hpp"
#include "shell_fixture.hpp"

namespace shell_test {
namespace {

using game::BKMusic;

class MusicTest : public ShellTest {
protected:
    MusicTest() {
        resources_->addClip({"Sounds/Button", 0.1});
        resources_->addClip({"Sounds/BGM", 4});
        // Talk lasts two seconds, the time the voice loop test waits out before it expects a
        // second voice.
        resources_->addClip({"Sounds/Talk", 2});
    }
    BKMusic& music() {
        auto* object = world().createObject("BKMusic");
        // The source goes on before BKMusic, so it is already there when that component is added.
        object->addComponent<engine::AudioSource>();
        return *object->addComponent<BKMusic>();
    }
    std::vector<engine::GameObject*> sounds() { return world().findAllWithTag("TempSounds"); }
};

TEST_F(MusicTest, RegistersAndAppliesTheStoredVolumes) {
    EXPECT_EQ(BKMusic::Instance(world()), nullptr);
    game::playSound(world(), "Sounds/Button");  // no music object: nothing, no crash
    world().settings().setFloat("GameMusicValue", 0.25f);
    BKMusic& m = music();
    EXPECT_EQ(BKMusic::Instance(world()), &m);
    EXPECT_FLOAT_EQ(m.bkSource->volume, 0.25f);
    // Stopping stores 0 over the earlier 0.25, so playing again comes back at full volume and not
    // at the old one.
    m.StopMusic();
    EXPECT_TRUE(m.bkSource->mute);
    EXPECT_FLOAT_EQ(world().settings().getFloat("GameMusicValue"), 0.f);
    m.PlayMusic("Sounds/BGM");
    EXPECT_TRUE(m.bkSource->isPlaying());
    EXPECT_FALSE(m.bkSource->mute);
    EXPECT_FLOAT_EQ(m.bkSource->volume, 1.f);
}

// A store that keeps what each save held.
class SavesBackend final : public engine::SettingsBackend {
public:
    explicit SavesBackend(std::vector<engine::SettingKeys>& saves) : saves_(saves) {}
    // Nothing is loaded, so the store starts empty, as on a first start.
    engine::LoadedSettings load() override { return {}; }
    std::optional<std::string> save(const engine::SettingsMap&, const engine::SettingKeys& changed,
                                    const engine::LateChanges&) override {
        saves_.push_back(changed);
        return std::nullopt;
    }

private:
    // A reference, since the store owns the backend while the test reads the list.
    std::vector<engine::SettingKeys>& saves_;
};

TEST_F(MusicTest, AFirstStartStoresBothVolumesInOneSaveAndALaterOneSavesNothing) {
    std::vector<engine::SettingKeys> saves;
    // Set before the first use of world(), which moves this store into the world it builds.
    settingsStore = std::make_unique<engine::SettingsStore>(std::make_unique<SavesBackend>(saves));
    music();
    ASSERT_TRUE(world().settings().sync());  // the saves are made off this thread
    // One inner list means one save holding both keys; two separate saves would give two lists.
    EXPECT_EQ(saves, (std::vector<engine::SettingKeys>{{"GameMusicValue", "GameSoundValue"}}));
    EXPECT_FLOAT_EQ(world().settings().getFloat("GameSoundValue"), 1.f);
    music();  // the values stored are the ones it finds
    ASSERT_TRUE(world().settings().sync());
    EXPECT_EQ(saves.size(), 1u);
}

TEST_F(MusicTest, OneShotSoundsLiveASecondOfGameTimeAtTheSoundVolume) {
    BKMusic& m = music();
    m.StopSound();
    game::playSound(world(), "Sounds/Button");
    ASSERT_EQ(sounds().size(), 1u);
    auto* source = sounds()[0]->getComponent<engine::AudioSource>();
    EXPECT_EQ(sounds()[0]->name(), "SoundTempObj");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 0.f);
    // 0.9 s falls short of the one-second life and 1.1 s is past it, though the clip itself lasts
    // 0.1 s.
    wait(0.9);
    EXPECT_EQ(sounds().size(), 1u);
    wait(0.2);
    EXPECT_TRUE(sounds().empty());
}

TEST_F(MusicTest, SwitchingSoundsOffEndsPlayingSoundsAndTheVoiceLoop) {
    BKMusic& m = music();
    m.talkVoiceRes = {"Talk"};
    m.PlayVoice();
    m.PlaySound("Sounds/Button", 5);
    EXPECT_EQ(sounds().size(), 2u);
    wait(2.1);  // the next voice started; the first lingers a second
    // The three are the first voice, the one that followed after two seconds, and the button
    // sound, which is still there long after its 0.1 s clip.
    EXPECT_EQ(sounds().size(), 3u);
    m.StopSound();
    frames(1);
    EXPECT_TRUE(sounds().empty());
    // Longer than two voice periods, so a loop still running would have left a sound here.
    wait(5);
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
}  // namespace shell_test
