// Play that writes the store (coins, brawn, unlocked levels, the sound settings) runs in a
// child process that is killed at a random point, a thousand times over one save folder.
// Each wallet or settings change flushes, which hands it to the store's writer; now and
// then the app goes to the background, which waits until it is on disk. The child reports
// the values of each change as it begins and each wait once it returned; the store left
// behind must hold the values of the last wait or of a change begun after it, never
// anything else.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <vector>

#include "game/shell/brawn_manager.hpp"
#include "support/reporting_child.hpp"
#include "support/temp_folder.hpp"
#include "support/test_world.hpp"

namespace {

constexpr int kKills = 1000;

// What play leaves in the store; small enough to cross a pipe in one atomic write.
struct Values {
    std::int32_t coins = 0, brawns = 0, levels = 0;
    float music = 1, sound = 1;
    bool operator==(const Values&) const = default;
};

struct Report {
    char phase;  // 'B' a change begins, with the values it makes; 'S' they are on disk
    Values values;
};

using Child = support::ReportingChild<Report>;

Values stored(engine::SettingsStore& store) {
    return {store.getInt(game::BrawnManager::CoinsPPName), store.getInt("Brawns"),
            store.getInt(game::BrawnManager::levelSaveName), store.getFloat("GameMusicValue", 1),
            store.getFloat("GameSoundValue", 1)};
}

// One random change, as the panels make them: through the wallet, or a settings switch
// flushed at once as the sound player does; or a trip to the background.
[[noreturn]] void play(const std::filesystem::path& folder, std::uint32_t seed, int out) {
    support::TestWorld world({.settings = engine::SettingsStore::open(folder)});
    engine::SettingsStore& store = world.settings();
    auto& wallet = game::BrawnManager::Instance(world);
    std::mt19937 random(seed);
    auto send = [out](char phase, const Values& values) { Child::send(out, {phase, values}); };
    for (;;) {
        Values next = stored(store);
        const int amount = static_cast<int>(random() % 200);
        const auto change = random() % 7;
        auto flushed = [&](auto&& apply) {
            send('B', next);
            apply();
            if (!store.saving()) _exit(1);
        };
        switch (change) {
            case 0:
                next.coins = engine::saturatingAdd(next.coins, amount);
                flushed([&] { wallet.AddCoins(amount); });
                break;
            case 1:
                next.coins = engine::saturatingAdd(next.coins, -amount);
                flushed([&] { wallet.DelCoins(amount); });
                break;
            case 2:
                next.brawns = amount % 11;
                flushed([&] { wallet.setBrawns(amount % 11); });
                break;
            case 3:
                next.levels = 1 + amount % 10;
                flushed([&] { wallet.setLevels(1 + amount % 10); });
                break;
            case 6:
                if (!store.sync()) _exit(1);
                send('S', next);
                break;
            default: {
                const float value = static_cast<float>(amount % 2);
                const char* key = change == 4 ? "GameMusicValue" : "GameSoundValue";
                (change == 4 ? next.music : next.sound) = value;
                flushed([&] {
                    store.setFloat(key, value);
                    store.flush();
                });
            }
        }
    }
}

TEST(StoreKill, AKilledGameLeavesTheValuesOfOneChangeSinceItsLastWait) {
    using Clock = std::chrono::steady_clock;
    const std::uint32_t seed = 20240501;
    std::mt19937 random(seed);
    support::TempFolder folder;
    // What the store may hold: first the values known on disk, then each change begun since.
    std::vector<Values> possible{Values{}};
    int foundUnwaited = 0, killedBeforeAnyChange = 0;
    for (int trial = 0; trial < kKills; ++trial) {
        // Kill after a random number of begun changes (none: while the store opens), a
        // random part of a change's time later.
        const int afterChanges = static_cast<int>(random() % 4);
        const auto delay = std::chrono::microseconds(random() % 600);
        SCOPED_TRACE(testing::Message()
                     << "kill " << trial << " of seed " << seed << ", after " << afterChanges
                     << " changes and " << delay.count() << " us");
        const auto childSeed = static_cast<std::uint32_t>(random());
        Child child([&](int out) { play(folder.path(), childSeed, out); });
        ASSERT_TRUE(child.started());

        Report report{};
        auto note = [&] {
            if (report.phase == 'S') possible.clear();
            possible.push_back(report.values);
        };
        for (int begun = 0; begun < afterChanges && child.receive(report);) {
            note();
            begun += report.phase == 'B';
        }
        // A spin, not a sleep: the child does not wait for it, it only moves the kill.
        for (const auto until = Clock::now() + delay; Clock::now() < until;) {
        }
        const bool killed = child.kill();
        while (child.receive(report)) note();
        ASSERT_TRUE(killed) << "the child ended on its own: a save failed";

        auto store = engine::SettingsStore::open(folder.path());
        ASSERT_EQ(store->lastError(), "");
        const Values found = stored(*store);
        const auto it = std::find(possible.begin(), possible.end(), found);
        EXPECT_NE(it, possible.end())
            << "found coins " << found.coins << ", brawns " << found.brawns << ", levels "
            << found.levels << "; on disk at the last wait coins " << possible[0].coins
            << ", brawns " << possible[0].brawns << ", levels " << possible[0].levels;
        foundUnwaited += it != possible.begin();
        killedBeforeAnyChange += afterChanges == 0;
        possible = {found};
    }
    RecordProperty("killsThatFoundAChangeNotWaitedFor", foundUnwaited);
    RecordProperty("killsWhileOpening", killedBeforeAnyChange);
}

}  // namespace
