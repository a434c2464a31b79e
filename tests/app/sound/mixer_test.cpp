/*
 * Checks the samples that the mixer produces for sources playing in a small world. Playing,
 * pausing and stopping a source leave events in the world; heard() passes them on through Voices
 * and then asks the mixer for the next stretch of interleaved stereo. Each call continues where
 * the last one stopped, so the order of calls within a test is part of what it checks. Clips are
 * constant or very short, which lets expected samples be worked out by hand.
 */
#include "app/sound/mixer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "app/sound/voices.hpp"
#include "engine/audio/audio_components.hpp"
#include "support/speaker.hpp"
#include "support/temp_folder.hpp"
#include "support/test_wav.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

// Equal to the default output rate of heard(), so one clip frame gives one output frame and
// lengths can be counted exactly.
constexpr int kClipRate = 1000;
constexpr std::int16_t kLevel = 16384;  // half of full scale

class MixerTest : public ::testing::Test {
protected:
    // The clips below are constructed before this body writes their files, which works because a
    // clip is given just a path and the file is read later.
    MixerTest() {
        support::writeFile(folder.path() / "level.wav",
                           support::monoWav(kClipRate, std::vector<std::int16_t>(1000, kLevel)));
        support::writeFile(folder.path() / "steps.wav",
                           support::monoWav(kClipRate, {0, 10000, 20000}));
    }

    AudioSource& source(const AudioClip* clip, float volume = 1) {
        return support::speaker(world, clip, volume);
    }
    // The next `count` frames at `rate`, after the world's latest events.
    std::vector<std::int16_t> heard(std::size_t count, int rate = kClipRate) {
        // Without this the mixer would not learn of sources started, changed or stopped since the
        // previous call.
        voices.update(world);
        std::vector<std::int16_t> frames(count * 2, -1);
        mixer.mix(frames.data(), count, rate);
        return frames;
    }
    // How many frames from the start sound on both sides at `level`, give or take one.
    static std::size_t framesAt(const std::vector<std::int16_t>& frames, int level) {
        // Stops at the first frame that differs on either side, so a gap or a click in the middle
        // shortens the count instead of being averaged away.
        std::size_t i = 0;
        while (i * 2 < frames.size() && std::abs(frames[i * 2] - level) <= 1 &&
               std::abs(frames[i * 2 + 1] - level) <= 1)
            ++i;
        return i;
    }

    // Declaration order matters here: the clips take their paths from the folder, and Voices is
    // constructed with the mixer.
    support::TempFolder folder;
    AudioClip level{"Sounds/Level", 1, folder.path() / "level.wav"};
    AudioClip steps{"Sounds/Steps", 0.003, folder.path() / "steps.wav"};
    support::TestWorld world;
    sound::Mixer mixer;
    sound::Voices voices{mixer};
};

TEST_F(MixerTest, LoopingSourceSoundsAtItsCurrentVolumeUntilStopped) {
    AudioSource& s = source(&level, 0.5f);
    s.loop = true;
    s.play();
    EXPECT_EQ(framesAt(heard(2500), kLevel / 2), 2500u);  // round the 1000-frame clip twice

    s.volume = 1;
    EXPECT_EQ(framesAt(heard(100), kLevel), 100u);
    world.service<AudioMixer>().setListenerVolume(0.25f);
    // The listener's volume multiplies the source's: 16384 x 1 x 0.25 = 4096.
    EXPECT_EQ(framesAt(heard(100), kLevel / 4), 100u);
    s.mute = true;
    EXPECT_EQ(framesAt(heard(100), 0), 100u);

    // Unmuted before stopping, so that the silence below is due to the stop alone.
    s.mute = false;
    s.stop();
    EXPECT_EQ(framesAt(heard(100), 0), 100u);
}

TEST_F(MixerTest, ClipPlaysOnceForItsLengthAtAnyRateAndFromWhereItResumed) {
    struct Case {
        int rate;
        double resumedAt;  // seconds into the clip; 0: played from its start
        std::size_t loud;  // frames heard before it ends
    };
    // The loud length is the rest of the one-second clip times the output rate: resuming at 0.5 s
    // and 48000 Hz leaves 0.5 x 48000 = 24000 frames.
    for (const Case& c : {Case{1000, 0, 1000}, Case{44100, 0, 44100}, Case{8000, 0, 8000},
                          Case{1000, 0.25, 750}, Case{48000, 0.5, 24000}}) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz from " << c.resumedAt);
        AudioSource& s = source(&level);
        s.play();
        if (c.resumedAt > 0) {
            // Ticks of a quarter second move the world on without any mixing, so the resume point
            // has to come from the world's time. For 0.25 s this is one tick, for 0.5 s two.
            for (int i = 0; i < int(c.resumedAt * 4); ++i) world.tick(0.25);
            s.pause();
            s.unPause();
            voices.update(world);  // the first start and its stop, before the resumed one
        }
        // Asks for 100 frames more than the clip should fill, to see that it falls silent instead
        // of starting again.
        std::vector<std::int16_t> frames = heard(c.loud + 100, c.rate);
        std::size_t loud = framesAt(frames, kLevel);
        EXPECT_NEAR(double(loud), double(c.loud), 1);
        frames.erase(frames.begin(), frames.begin() + std::ptrdiff_t(loud * 2));
        EXPECT_EQ(framesAt(frames, 0), frames.size() / 2);
        s.stop();
        // Lets the mixer take in the stop before the next case starts a source of its own.
        heard(1);
    }
}

TEST_F(MixerTest, ResamplesAlongStraightLinesAndClampsTheSum) {
    source(&steps).play();
    // At twice the clip's rate each output frame moves half a clip frame, so values halfway
    // between samples appear: 0, 5000, 10000, 15000, 20000. Frame 6 lies at clip position 3, the
    // end, and is silent. Frame 5, at position 2.5, falls between the last sample and the end and
    // is left unchecked.
    std::vector<std::int16_t> frames = heard(7, 2 * kClipRate);
    std::vector<int> left;
    for (std::size_t i = 0; i < frames.size(); i += 2) {
        EXPECT_EQ(frames[i], frames[i + 1]) << "a mono clip sounds on both sides";
        left.push_back(frames[i]);
    }
    for (auto [got, expected] : {std::pair{left[0], 0},
                                 {left[1], 5000},
                                 {left[2], 10000},
                                 {left[3], 15000},
                                 {left[4], 20000},
                                 {left[6], 0}})
        EXPECT_NEAR(got, expected, 1);

    // Three at half scale each: clamped to full scale, never wrapped round.
    for (int i = 0; i < 3; ++i) source(&level).play();
    // The sum is 3 x 16384 = 49152, which would turn into -16384 if it wrapped round in 16 bits.
    EXPECT_EQ(framesAt(heard(10), 32767), 10u);
}

TEST_F(MixerTest, FileThatWillNotLoadIsLoggedAndSilent) {
    AudioClip missing{"Sounds/Missing", 1, folder.path() / "missing.wav"};
    int warnings = 0;
    // Counts warnings alone, so other log messages do not disturb the expected total of one.
    world.log().addSink(
        [&](LogLevel what, std::string_view) { warnings += what == LogLevel::Warning; });
    source(&missing).play();
    EXPECT_EQ(framesAt(heard(10), 0), 10u);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
