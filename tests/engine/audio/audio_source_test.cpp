/*
 * Checks the playback state of an AudioSource together with the events that reach the world's
 * AudioEvents service, where Started and Stopped entries describe what is to be heard. The tests
 * make a source, play, pause or stop it, tick the world in quarter seconds, then take the events
 * and compare voices, volumes and offsets. A voice ties a stop to its start. Taking the events
 * empties the queue, so a later count covers only what happened since.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_components.hpp"
#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "support/test_world.hpp"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    AudioSource& source(const AudioClip* clip = nullptr) {
        auto* s = world.createObject("speaker")->addComponent<AudioSource>();
        // The clip is set after the component is added, so the new source has nothing to play
        // until a test calls play(); the event counts rely on that.
        s->clip = clip;
        return *s;
    }
    // Quarter seconds add up exactly, so the ends fall on known frames.
    void seconds(double s) {
        for (int i = 0; i < int(s * 4); ++i) world.tick(0.25);
    }
    std::vector<AudioEvent> events() { return world.service<AudioEvents>().take(); }

    support::TestWorld world;
    AudioClip beep{"Sounds/Beep", 1.0, {}};
    AudioClip music{"Sounds/Music", 2.0, {}};
};

class NonLoopingSource : public AudioSourceTest, public ::testing::WithParamInterface<float> {};

TEST_P(NonLoopingSource, StopsAfterItsLengthOfRealTime) {
    // The clip ends after 1 second of ticks even with the scale at 0, so sound runs on real time
    // and not on game time.
    world.time().setTimeScale(GetParam());
    AudioSource& s = source(&beep);
    s.play();
    seconds(0.75);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 0.75);
    seconds(0.25);
    EXPECT_FALSE(s.isPlaying());

    auto e = events();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, Kind::Started);
    EXPECT_EQ(e[0].clip, &beep);
    EXPECT_EQ(e[1].kind, Kind::Stopped);
    EXPECT_EQ(e[1].voice, e[0].voice);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, NonLoopingSource, ::testing::Values(1.f, 0.f, 0.5f));

TEST_F(AudioSourceTest, LoopingSourcePlaysOnUntilLoopIsCleared) {
    AudioSource& s = source(&beep);
    s.loop = true;
    s.play();
    seconds(2.5);
    EXPECT_TRUE(s.isPlaying());
    // 2.5 seconds of a 1 second clip are two rounds and a half, all on one voice: a new round
    // gives no event.
    EXPECT_DOUBLE_EQ(s.time(), 0.5);
    ASSERT_EQ(events().size(), 1u);

    // Without the loop the current round still plays out.
    s.loop = false;
    seconds(0.25);
    EXPECT_TRUE(s.isPlaying());
    seconds(0.25);
    EXPECT_FALSE(s.isPlaying());
    auto e = events();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].kind, Kind::Stopped);
}

TEST_F(AudioSourceTest, EffectiveVolumeIsSourceTimesListenerAndZeroWhenMuted) {
    struct Case {
        float volume, listener;
        bool mute;
        float expected;
    };
    // The result stays between 0 and 1: 1.5 * 2 gives 1, and -1 * 1 gives 0.
    for (const Case& c :
         {Case{0.5f, 1.f, false, 0.5f}, Case{0.5f, 0.5f, false, 0.25f}, Case{1.f, 0.5f, true, 0.f},
          Case{1.5f, 2.f, false, 1.f}, Case{-1.f, 1.f, false, 0.f}}) {
        AudioSource& s = source(&beep);
        s.volume = c.volume;
        s.mute = c.mute;
        world.service<AudioMixer>().setListenerVolume(c.listener);
        EXPECT_FLOAT_EQ(s.effectiveVolume(), c.expected) << c.volume << " " << c.listener;
        s.play();
        EXPECT_FLOAT_EQ(events().back().volume, c.expected);
    }
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    AudioSource& s = source(&music);
    s.volume = 0.8f;
    world.service<AudioMixer>().setListenerVolume(0.5f);
    s.play();
    s.playOneShot(&beep, 0.5f);
    s.playOneShot(nullptr);
    auto started = events();
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].clip, &beep);
    // Source 0.8, listener 0.5 and the one-shot's own 0.5 multiply to 0.2.
    EXPECT_FLOAT_EQ(started[1].volume, 0.2f);
    EXPECT_NE(started[1].voice, started[0].voice);
    EXPECT_EQ(s.oneShotsPlaying(), 1u);

    seconds(1);
    EXPECT_EQ(s.oneShotsPlaying(), 0u);
    EXPECT_TRUE(s.isPlaying());
    auto ended = events();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].kind, Kind::Stopped);
    EXPECT_EQ(ended[0].voice, started[1].voice);

    // stop() silences one-shots as well as the clip.
    s.playOneShot(&beep);
    s.stop();
    auto stopped = events();
    // The new one-shot's start, then a stop for each of the two voices.
    ASSERT_EQ(stopped.size(), 3u);
    EXPECT_EQ(stopped[1].kind, Kind::Stopped);
    EXPECT_EQ(stopped[2].kind, Kind::Stopped);
    EXPECT_EQ(s.oneShotsPlaying(), 0u);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePlaceAndUnPauseGoesOnFromIt) {
    AudioSource& s = source(&music);
    s.play();
    seconds(0.5);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    seconds(5);
    EXPECT_DOUBLE_EQ(s.time(), 0.5);

    s.unPause();
    auto e = events();
    // The events know no pause: it shows as a stop, then a new start whose offset says where to go
    // on.
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].kind, Kind::Stopped);
    EXPECT_EQ(e[2].kind, Kind::Started);
    EXPECT_DOUBLE_EQ(e[2].offset, 0.5);
    // 0.5 + 1.25 is 1.75, so the 5 paused seconds did not count; one more tick reaches the end at
    // 2 seconds.
    seconds(1.25);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_DOUBLE_EQ(s.time(), 1.75);
    seconds(0.25);
    EXPECT_FALSE(s.isPlaying());
}

// Plays the source beside it as their object goes, after the source's disable.
class PlaysWhenDestroyed : public Component {
public:
    void onDestroy() override { source->play(); }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, AnInactiveOrDyingSourceStaysSilent) {
    MemoryLogSink log(world.log());
    AudioSource& s = source(&music);
    // A looping sound would not end by itself, so a start let through here would stay without a
    // stop.
    s.loop = true;
    s.gameObject().setActive(false);
    s.play();
    s.playOneShot(&beep);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.oneShotsPlaying(), 0u);
    EXPECT_EQ(log.lines().size(), 2u);
    world.destroy(&s.gameObject());

    AudioSource& dying = source(&music);
    dying.loop = true;
    dying.gameObject().addComponent<PlaysWhenDestroyed>()->source = &dying;
    world.destroy(&dying.gameObject());
    world.tick(0.25);
    EXPECT_TRUE(events().empty()) << "a sound started that no stop follows";
}

TEST(AudioContent, PlaysOnAwakeAndFallsSilentWhenDestroyed) {
    registerAudioComponents();
    auto resources = std::make_shared<Resources>();
    resources->addClip({"Sounds/Music", 30.0, {}});
    resources->addTemplate("Radio", nlohmann::json::parse(R"({"name": "Radio", "components": [
        {"type": "AudioSource", "clip": "Sounds/Music", "loop": true, "volume": 0.5}]})"));
    support::TestWorld world(WorldOptions{.resources = resources});

    GameObject* radio = world.instantiate("Radio");
    ASSERT_NE(radio, nullptr);
    auto* s = radio->getComponent<AudioSource>();
    // Nothing called play(): with a clip set and no key about it in the template, a source starts
    // as it is created.
    EXPECT_TRUE(s->isPlaying());
    world.destroy(radio);
    world.tick(0.25);

    auto e = world.service<AudioEvents>().take();
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].kind, Kind::Started);
    EXPECT_EQ(e[0].clip, resources->clip("Sounds/Music"));
    EXPECT_TRUE(e[0].loop);
    EXPECT_FLOAT_EQ(e[0].volume, 0.5f);
    EXPECT_EQ(e[1].kind, Kind::Stopped);
    EXPECT_EQ(e[1].voice, e[0].voice);
    // The source no longer exists when its stop is read, so the voice is what matches it to the
    // start.
    EXPECT_FALSE(e[1].source);
}

}  // namespace
