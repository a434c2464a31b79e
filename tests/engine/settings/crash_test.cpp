// A child process flushes generation after generation and is killed at many points,
// between flushes and in the middle of one; the store it leaves must hold every value of
// the last flush it reported, or of the one it was in, and nothing torn.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

#include "engine/settings/backend_names.hpp"
#include "engine/settings/generations.hpp"
#include "engine/settings/settings_store.hpp"
#include "support/reporting_child.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

constexpr int kTrials = 100;

// One record on the pipe; small enough to be written atomically.
struct Report {
    char phase;  // 'B' began a flush, 'F' finished it, 'X' a flush failed
    std::int32_t generation;
};

using Child = support::ReportingChild<Report>;

[[noreturn]] void flushForever(const std::filesystem::path& folder, StoreBackend backend, int out) {
    auto store = SettingsStore::open(folder, backend);
    auto send = [out](char phase, int g) { Child::send(out, {phase, g}); };
    for (int g = store->getInt("generation") + 1;; ++g) {
        writeGeneration(*store, g);
        send('B', g);
        if (!store->sync()) {
            send('X', g);
            _exit(1);
        }
        send('F', g);
    }
}

class Crash : public ::testing::TestWithParam<StoreBackend> {};

TEST_P(Crash, AKilledWriterLeavesItsLastReportedFlush) {
    using Clock = std::chrono::steady_clock;
    support::TempFolder folder;
    int lastFlushed = 0;
    Clock::duration flushTime{};  // as last seen, between a 'B' and its 'F'
    int landedInFlight = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // Kill once the k-th flush has begun and a varying part of a flush's time has
        // passed: from its first write to after it returned.
        const int killAfter = 1 + trial % 4;
        const double partOfFlush = (trial % 7) / 5.0;
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", kill " << partOfFlush
                                        << " flushes into flush " << killAfter);

        Child child([&](int out) { flushForever(folder.path(), GetParam(), out); });
        ASSERT_TRUE(child.started());

        Report report{};
        bool failed = false;
        Clock::time_point began;
        auto note = [&] {
            failed |= report.phase == 'X';
            if (report.phase == 'B') began = Clock::now();
            if (report.phase == 'F') {
                lastFlushed = report.generation;
                flushTime = Clock::now() - began;
            }
        };
        for (int begun = 0; begun < killAfter && child.receive(report);) {
            note();
            begun += report.phase == 'B';
        }
        // A spin, not a sleep: the child does not wait for it, it only moves the kill.
        const auto killAt =
            began + std::chrono::duration_cast<Clock::duration>(flushTime * partOfFlush);
        while (Clock::now() < killAt) {
        }
        const bool killed = child.kill();
        // Whatever the child managed to report before it died was flushed too.
        while (child.receive(report)) note();
        ASSERT_FALSE(failed) << "a flush failed in the child";
        ASSERT_TRUE(killed) << "the child ended before it was killed";

        auto store = SettingsStore::open(folder.path(), GetParam());
        const int found = store->getInt("generation");
        EXPECT_TRUE(found == lastFlushed || found == lastFlushed + 1)
            << "found generation " << found << ", last flushed " << lastFlushed;
        EXPECT_TRUE(holdsGeneration(*store, found)) << "generation " << found << " is torn";
        landedInFlight += found == lastFlushed + 1;
        lastFlushed = found;
    }
    EXPECT_GE(lastFlushed, kTrials) << "every trial flushed at least once";
    RecordProperty("killsThatLandedTheFlushInFlight", landedInFlight);
}

INSTANTIATE_TEST_SUITE_P(Backends, Crash,
                         ::testing::Values(StoreBackend::Sqlite, StoreBackend::Snapshot),
                         backendName);

}  // namespace
}  // namespace engine
