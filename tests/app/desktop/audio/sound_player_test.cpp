/*
 * Plays sounds through SDL_mixer on SDL's dummy driver and reads the results back from the mixer's
 * channels. Sources in a test world are started, stopped or changed first; the player's update
 * then carries this over to the channels, so each check follows an update. The world's time moves
 * only when a test ticks it, apart from whatever the device does. The driver is chosen by an
 * environment variable that must be set before a player is constructed.
 */
#include "app/desktop/audio/sound_player.hpp"

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio_components.hpp"
#include "engine/log/log.hpp"
#include "support/speaker.hpp"
#include "support/temp_folder.hpp"
#include "support/test_wav.hpp"
#include "support/test_world.hpp"

using namespace engine;
using desktop::SoundPlayer;

namespace {

// A volume of -1 asks for the current one and changes nothing.
int volumeOf(int channel) {
    return Mix_Volume(channel, -1);
}

class SoundPlayerTest : public ::testing::Test {
protected:
    static constexpr double kSeconds = 2;

    // The members, clips included, are built before this body runs; the clips hold paths to files
    // that are only written here, before a test plays them.
    SoundPlayerTest() {
        support::writeFile(folder.path() / "ramp.wav", support::rampWav(22050, kSeconds));
        support::writeFile(folder.path() / "short.wav", support::rampWav(22050, 0.5));
    }
    // Runs before the first fixture is built. SetUp would be too late, as the player is a member
    // and is constructed before it.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override { ASSERT_TRUE(player.hasDevice()); }

    AudioSource& source(const AudioClip* clip, float volume = 1) {
        return support::speaker(world, clip, volume);
    }
    // Goes in ticks of a quarter second, so 0.5 makes two; what is left below a quarter is
    // dropped.
    void seconds(double s) {
        for (int i = 0; i < int(s * 4); ++i) world.tick(0.25);
    }
    static std::vector<int> playingChannels() {
        std::vector<int> playing;
        // Asking for -1 channels returns their number without changing it. The list comes out in
        // rising order, which lets tests compare lists directly. SDL_mixer counts a paused channel
        // as playing.
        for (int channel = 0; channel < Mix_AllocateChannels(-1); ++channel)
            if (Mix_Playing(channel)) playing.push_back(channel);
        return playing;
    }
    // Bytes of the device's samples for `s` seconds.
    static std::uint32_t bytesFor(double s) {
        int frequency = 0, outputs = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&frequency, &format, &outputs);
        // Frames times bytes per sample times outputs. At 44100 Hz, 16 bits and stereo, 0.5 s is
        // 22050 * 2 * 2 = 88200 bytes. The frames are cut to a whole number first, so the result
        // never splits one.
        return std::uint32_t(s * frequency) * SDL_AUDIO_BITSIZE(format) / 8 *
               std::uint32_t(outputs);
    }

    // The order matters: the clips take their paths from the folder, and the player, declared
    // last, is destroyed first, while the clips and the world still exist.
    support::TempFolder folder;
    AudioClip ramp{"Sounds/Ramp", kSeconds, folder.path() / "ramp.wav"};
    AudioClip shortRamp{"Sounds/Short", 0.5, folder.path() / "short.wav"};
    support::TestWorld world;
    SoundPlayer player;
};

TEST_F(SoundPlayerTest, PlayingSourceTakesOneChannelUntilStopped) {
    AudioSource& s = source(&ramp, 0.5f);
    s.play();
    player.update(world);

    auto playing = playingChannels();
    ASSERT_EQ(playing.size(), 1u);
    EXPECT_EQ(volumeOf(playing[0]), MIX_MAX_VOLUME / 2);
    // The chunk holds the whole clip in the device's format, not the file's 22050 Hz.
    EXPECT_EQ(Mix_GetChunk(playing[0])->alen, bytesFor(kSeconds));

    s.stop();
    player.update(world);
    EXPECT_TRUE(playingChannels().empty());
}

// The channel's volume is source volume times listener volume times 128, or 0 when muted: 0.5 *
// 0.5 * 128 = 32.
TEST_F(SoundPlayerTest, PlayingChannelFollowsItsSourcesCurrentVolume) {
    struct Case {
        const char* what;
        float volume, listener;
        bool mute;
        int expected;
    };
    AudioSource& s = source(&ramp);
    s.loop = true;
    s.play();
    player.update(world);
    // Looked up once; every case below must act on this same channel. If nothing plays, at()
    // throws and the test fails.
    int channel = playingChannels().at(0);

    for (const Case& c :
         {Case{"source volume", 0.25f, 1.f, false, 32},
          Case{"listener volume", 1.f, 0.5f, false, 64}, Case{"both", 0.5f, 0.5f, false, 32},
          Case{"muted", 1.f, 1.f, true, 0}, Case{"unmuted", 1.f, 1.f, false, MIX_MAX_VOLUME}}) {
        s.volume = c.volume;
        s.mute = c.mute;
        world.service<AudioMixer>().setListenerVolume(c.listener);
        player.update(world);
        EXPECT_EQ(volumeOf(channel), c.expected) << c.what;
    }
}

// The game's music switch unmutes right after play(), in the same frame.
TEST_F(SoundPlayerTest, SourceUnmutedInTheFrameItStartedIsHeard) {
    AudioSource& s = source(&ramp);
    s.mute = true;
    s.play();
    s.mute = false;
    player.update(world);
    EXPECT_EQ(volumeOf(playingChannels().at(0)), MIX_MAX_VOLUME);
}

// The one-shot's own 0.5 stays a factor: 0.8 * 0.5 * 128 = 51.2 is cut to 51, and with the source
// at 1 it becomes 64.
TEST_F(SoundPlayerTest, OneShotKeepsItsShareOfTheSourcesVolume) {
    AudioSource& s = source(&ramp, 0.8f);
    s.playOneShot(&shortRamp, 0.5f);
    player.update(world);
    int channel = playingChannels().at(0);
    EXPECT_EQ(volumeOf(channel), 51);  // 0.4 of 128

    s.volume = 1;
    player.update(world);
    EXPECT_EQ(volumeOf(channel), 64);
}

TEST_F(SoundPlayerTest, ResumedSoundPlaysFromWhereItPaused) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        AudioSource& s = source(&ramp);
        s.loop = loop;
        s.play();
        player.update(world);
        Mix_Chunk* whole = Mix_GetChunk(playingChannels().at(0));

        // Time passes without an update, and one update then sees both the pause and the resume.
        // The place to resume follows the world's two ticks, which is why the byte offset below
        // can be exact.
        seconds(0.5);
        s.pause();
        s.unPause();
        player.update(world);
        auto playing = playingChannels();
        ASSERT_EQ(playing.size(), 1u);
        Mix_Chunk* resumed = Mix_GetChunk(playing[0]);
        std::uint32_t skip = bytesFor(0.5);
        if (loop) {
            // The whole clip, turned to start where it paused.
            ASSERT_EQ(resumed->alen, whole->alen);
            // The part after the pause comes first and the skipped start follows it, so the loop
            // goes round without a gap.
            EXPECT_EQ(std::memcmp(resumed->abuf, whole->abuf + skip, whole->alen - skip), 0);
            EXPECT_EQ(std::memcmp(resumed->abuf + (whole->alen - skip), whole->abuf, skip), 0);
        } else {
            EXPECT_EQ(resumed->alen, whole->alen - skip);
            // Without looping, the rest of the clip is played from the same memory, starting
            // further in, not from a copy.
            EXPECT_EQ(resumed->abuf, whole->abuf + skip);
        }
        // Frees the channel, so that the first playing one in the next round belongs to the new
        // source.
        s.stop();
        player.update(world);
        ASSERT_TRUE(playingChannels().empty());
    }
}

TEST_F(SoundPlayerTest, FinishedOneShotGivesItsChannelBack) {
    AudioSource& music = source(&ramp);
    music.loop = true;
    music.play();
    AudioSource& click = source(nullptr);
    click.playOneShot(&shortRamp);
    player.update(world);
    auto both = playingChannels();
    ASSERT_EQ(both.size(), 2u);

    // The short clip lasts 0.5 s, so it is over by the world's clock, while the looping music goes
    // on.
    seconds(0.5);
    player.update(world);
    EXPECT_EQ(playingChannels(), std::vector<int>{both[0]});

    // The next sound takes the channel the one-shot left.
    click.playOneShot(&shortRamp);
    player.update(world);
    EXPECT_EQ(playingChannels(), both);
}

// SDL_mixer opens with 8 channels by default; 40 sounds at once need more to be allocated.
TEST_F(SoundPlayerTest, MoreSoundsThanChannelsAllPlay) {
    AudioSource& s = source(nullptr);
    for (int i = 0; i < 40; ++i) s.playOneShot(&shortRamp);
    player.update(world);
    EXPECT_EQ(playingChannels().size(), 40u);
}

TEST_F(SoundPlayerTest, PauseHoldsEveryChannelAndWhatStartsMeanwhile) {
    source(&ramp).play();
    player.update(world);
    player.setPaused(true);
    // Started while paused: it must take a channel at the next update and be held there.
    source(&ramp).play();
    player.update(world);
    auto playing = playingChannels();
    ASSERT_EQ(playing.size(), 2u);
    for (int channel : playing) EXPECT_TRUE(Mix_Paused(channel)) << channel;

    player.setPaused(false);
    for (int channel : playing) EXPECT_FALSE(Mix_Paused(channel)) << channel;
}

TEST_F(SoundPlayerTest, ClipThatWillNotLoadIsReportedAndSkipped) {
    MemoryLogSink log(world.log());
    AudioClip missing{"Sounds/Missing", 1, folder.path() / "missing.wav"};
    AudioSource& s = source(&missing);
    s.play();
    s.stop();
    // The clip is started twice, yet the log is to hold one line about it.
    s.play();
    player.update(world);
    EXPECT_TRUE(playingChannels().empty());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("Sounds/Missing"), std::string::npos);
}

// Stands outside the fixture, whose SetUp requires a device.
TEST(SoundPlayerWithoutDevice, DrainsEventsAndPlaysNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SoundPlayer player;
    // Put back at once, since the variable would otherwise reach players made by later tests in
    // this process.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(player.hasDevice());

    support::TempFolder folder;
    support::writeFile(folder.path() / "ramp.wav", support::rampWav(22050, 1));
    AudioClip ramp{"Sounds/Ramp", 1, folder.path() / "ramp.wav"};
    support::TestWorld world;
    auto* s = world.createObject("speaker")->addComponent<AudioSource>();
    s->clip = &ramp;
    s->play();
    player.update(world);
    player.setPaused(true);
    // The events are taken even though nothing can play them; left pending, they would pile up.
    EXPECT_TRUE(world.service<AudioEvents>().pending().empty());
}

}  // namespace
