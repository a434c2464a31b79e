// A million frames of random play on the game's own content: a finger tapping buttons and
// random places, keys and axes held at random, rewarded videos watched or skipped at random.
// Nothing may log an error, the wallet stays in its range, and the heap stays bounded once
// warmed up. A failing run names its seed; CITYMISSIONS_SOAK_SEED=<seed> plays it again.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/common/session.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/ui_screen.hpp"
#include "game/shell/brawn_manager.hpp"
#include "support/test_world.hpp"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports the sanitizer through __has_feature, GCC through __SANITIZE_ADDRESS__. The inner
// #if stands on a line of its own because a compiler without __has_feature could not parse the
// call there.
#define SOAK_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(SOAK_UNDER_ASAN)
#include <sanitizer/allocator_interface.h>
// AddressSanitizer puts its own allocator in place of malloc, so the C library's counters would
// miss the game's blocks; this asks the sanitizer instead.
std::size_t heapInUse() {
    return __sanitizer_get_current_allocated_bytes();
}
#else
#include <malloc.h>
std::size_t heapInUse() {
    const auto info = mallinfo2();
    // Large blocks are mapped separately and counted in hblkhd, not in uordblks, so both are
    // needed for the total.
    return info.uordblks + info.hblkhd;
}
#endif

namespace {

constexpr int kFrames = 1'000'000;
constexpr int kWarmUpFrames = 200'000;
// Gives 20 samples during warm-up (frames 0 to 190,000) and 80 after it (200,000 to 990,000).
constexpr int kHeapSampleFrames = 10'000;
constexpr std::size_t kHeapGrowthAllowed = 8u << 20;

// Answers each rewarded video at the next frame, watched or skipped at random.
class SoakHost final : public engine::HostInterface {
public:
    // The generator is shared by reference with the test loop, so video answers and input draw
    // from one sequence, and an extra draw in either place changes the rest of a replay.
    SoakHost(support::WorldView world, std::mt19937& random) : world_(world), random_(random) {}
    void call(std::string_view method, std::string_view argument) override {
        // Other host calls are ignored. A remainder of 1 or 2 answers callMsg and 0 answers
        // callFail, so about two videos in three count as watched.
        if (method == "TestADShowVideo")
            world_.hostCalls().post({std::string(app::kHostReceiver),
                                     random_() % 3 ? "callMsg" : "callFail",
                                     std::string(argument)});
    }

private:
    support::WorldView world_;
    std::mt19937& random_;
};

// Errors the game logs by design while parts of it are still to come.
bool expected(std::string_view line) {
    return (line.starts_with("panel UI/") && line.ends_with(" is missing")) ||
           line.find("not in the build list") != std::string_view::npos;
}

std::uint32_t soakSeed() {
    const char* seed = std::getenv("CITYMISSIONS_SOAK_SEED");
    // Unset or empty falls back to 17; text without leading digits becomes seed 0.
    return seed && *seed ? static_cast<std::uint32_t>(std::strtoul(seed, nullptr, 10)) : 17;
}

TEST(Soak, AMillionFramesOfRandomPlayStayCleanAndBounded) {
    const std::uint32_t seed = soakSeed();
    SCOPED_TRACE(testing::Message() << "replay with CITYMISSIONS_SOAK_SEED=" << seed);
    std::vector<std::string> errors;
    auto content = app::loadContent(GAME_CONTENT, errors);
    ASSERT_TRUE(content) << errors.front();

    std::mt19937 random(seed);
    support::TestWorld world({.resources = content,
                              .seed = seed,
                              .now = engine::LocalDateTime::parse("2026-03-01 12:00:00"),
                              .systemLanguage = "en"});
    SoakHost host(world, random);
    world.setHost(&host);
    std::vector<std::string> logged;
    world.log().addSink([&](engine::LogLevel level, std::string_view text) {
        // Keeps at most ten errors, copied because the text arrives as a view. The first one also
        // ends the frame loop.
        if (level == engine::LogLevel::Error && !expected(text) && logged.size() < 10)
            logged.emplace_back(text);
    });
    const glm::vec2 screen(1024, 576);
    world.service<engine::UiScreen>().setSize(screen);
    engine::Input& input = world.service<engine::Input>();
    engine::Finger finger(world);
    const std::vector<std::string_view> keys(engine::Input::keyNames().begin(),
                                             engine::Input::keyNames().end());
    auto& wallet = game::BrawnManager::Instance(world);
    std::set<std::string> scenes;
    world.sceneLoaded.connect([&](engine::Scene& scene) { scenes.insert(scene.name()); });

    const auto began = std::chrono::steady_clock::now();
    std::size_t warmHeap = 0, laterHeap = 0;
    for (int frame = 0; frame < kFrames && logged.empty(); ++frame) {
        // Acts on every 20th frame, three times per simulated second; the other frames take 10,
        // which matches no case, and draw nothing. Of the ten draws, 0 to 3 tap a button, 4 taps a
        // place, 5 to 7 set a key, 8 sets an axis and 9 does nothing.
        switch (frame % 20 == 0 ? random() % 10 : 10) {
            case 0:
            case 1:
            case 2:
            case 3: {  // a finger on a button, as a person mostly does
                // Looked up afresh each time, since a tick may change the scene and its buttons.
                // The empty check also prevents a modulo by zero.
                auto buttons = world.findObjectsOfType<engine::Button>();
                if (!buttons.empty()) engine::tap(buttons[random() % buttons.size()]->gameObject());
                break;
            }
            case 4: {  // anywhere on the screen
                glm::vec2 at(random() % 1024, random() % 576);
                finger.press(at);
                finger.release(at);
                break;
            }
            case 5:
            case 6:
            case 7:
                // A pressed key stays down until a later draw picks the same key with 0.
                input.setKey(keys[random() % keys.size()], random() % 2);
                break;
            case 8:
                // Yields -1, 0 or 1. The cast comes before the subtraction because 0 - 1 would
                // wrap in the generator's unsigned type.
                input.setAxis(random() % 2 ? "Vertical" : "Horizontal",
                              static_cast<float>(random() % 3) - 1.f);
                break;
            default:
                break;
        }
        world.tick(1.0 / 60);
        ASSERT_GE(wallet.Brawns(), 0) << "frame " << frame;
        ASSERT_GE(wallet.Levels(), 0) << "frame " << frame;
        ASSERT_LE(wallet.Levels(), 10) << "frame " << frame;
        // The conditional picks which peak to update, so each phase keeps its own highest sample.
        if (frame % kHeapSampleFrames == 0)
            (frame < kWarmUpFrames ? warmHeap : laterHeap) =
                std::max(frame < kWarmUpFrames ? warmHeap : laterHeap, heapInUse());
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // The message is built only on failure, when logged has an entry, so front() is valid.
    EXPECT_TRUE(logged.empty()) << "an error was logged: " << logged.front();
    // Compares peak with peak. If an error stops the run before frame 200,000, laterHeap is still
    // 0 and only the check above fails.
    EXPECT_LE(laterHeap, warmHeap + kHeapGrowthAllowed)
        << "heap after warm-up " << laterHeap << " bytes, during it at most " << warmHeap;
    // Play that never leaves the menus would prove little.
    EXPECT_GE(scenes.size(), 6u) << "scenes played: " << scenes.size();
    std::printf(
        "%d frames in %.2f s, %zu scenes; heap at most %zu bytes during warm-up, %zu after\n",
        kFrames, seconds, scenes.size(), warmHeap, laterHeap);
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("heapAfterWarmUp", std::to_string(laterHeap));
    RecordProperty("heapDuringWarmUp", std::to_string(warmHeap));
}

}  // namespace
