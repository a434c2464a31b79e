/*
 * Checks settings kept as one whole file, with the previous save beside it as a backup. The format
 * is tested first on byte strings alone, then stores are opened on a temporary folder. Those tests
 * save numbered generations of values, damage or delete files or make a file operation fail, and
 * reopen the folder to see which generation it holds. Generation 0 stands for an empty store.
 */
#include "engine/settings/snapshot_backend.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/settings/failing_files.hpp"
#include "engine/settings/generations.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/settings/snapshot_format.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so a store opened next sees all the
// bytes.
void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

const SettingsMap kSample = {{"coins", 120}, {"volume", 0.5f}, {"name", std::string("Ada")}};

TEST(SnapshotFormat, RoundTripsAndRejectsEveryTruncationAndFlippedByte) {
    const std::string bytes = encodeSnapshot(kSample);
    EXPECT_EQ(decodeSnapshot(bytes), kSample);
    EXPECT_EQ(decodeSnapshot(encodeSnapshot({})), SettingsMap{});

    // Covers every shorter length, from no bytes at all to one byte short.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(decodeSnapshot(bytes.substr(0, size))) << "truncated to " << size;
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        std::string damaged = bytes;
        // Flipping one bit guarantees that the byte differs, and trying each position means no
        // part of the file may go unchecked.
        damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
        EXPECT_FALSE(decodeSnapshot(damaged)) << "flipped byte " << at;
    }
    // Bytes after a complete snapshot are refused as well, so its length has to match exactly.
    EXPECT_FALSE(decodeSnapshot(bytes + '\0'));
}

class SnapshotStore : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> open() {
        return SettingsStore::open(folder_.path(), StoreBackend::Snapshot);
    }
    // Opens a new store each time, so it starts from what is on disk. Saving moves the last whole
    // file to the backup: after generations 1 and 2 the current file holds 2 and the backup 1.
    void flushGeneration(int g) {
        auto store = open();
        writeGeneration(*store, g);
        ASSERT_TRUE(store->sync());
    }
    std::filesystem::path current() const { return folder_.path() / "prefs.dat"; }
    std::filesystem::path backup() const { return folder_.path() / "prefs.dat.bak"; }

    support::TempFolder folder_;
};

TEST_F(SnapshotStore, ADamagedOrMissingCurrentFileFallsBackToTheBackup) {
    const std::vector<std::pair<const char*, std::function<std::string(std::string)>>> damages = {
        {"empty", [](std::string) { return std::string(); }},
        {"torn", [](std::string s) { return s.substr(0, s.size() / 2); }},
        {"flipped", [](std::string s) { return s.replace(s.size() / 2, 1, "?"); }},
        {"garbage", [](std::string s) { return std::string(s.size(), '\x5a'); }},
    };
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        flushGeneration(1);
        flushGeneration(2);
        writeFile(current(), damage(readFile(current())));

        auto store = open();
        EXPECT_TRUE(holdsGeneration(*store, 1));
        EXPECT_NE(store->lastError().find("damaged"), std::string::npos) << store->lastError();

        // The next save replaces the damaged file but must not push out the good backup.
        writeGeneration(*store, 3);
        ASSERT_TRUE(store->sync());
        // Generation 3 is damaged in turn to expose the backup. Had the save moved the damaged
        // file there, generation 1 would be gone and nothing whole would be left.
        writeFile(current(), damage(readFile(current())));
        EXPECT_TRUE(holdsGeneration(*open(), 1));
        // Leaves just the backup, so the next round begins with no current file.
        std::filesystem::remove(current());
    }
    flushGeneration(4);
    flushGeneration(5);
    std::filesystem::remove(current());
    auto store = open();
    EXPECT_TRUE(holdsGeneration(*store, 4));
    EXPECT_NE(store->lastError().find("missing"), std::string::npos) << store->lastError();
}

TEST_F(SnapshotStore, WithBothCopiesDamagedItStartsEmptyAndSaysSo) {
    flushGeneration(1);
    flushGeneration(2);
    writeFile(current(), "garbage");
    writeFile(backup(), "");
    auto store = open();
    EXPECT_TRUE(holdsGeneration(*store, 0));
    EXPECT_NE(store->lastError().find("starting empty"), std::string::npos) << store->lastError();
    writeGeneration(*store, 3);
    ASSERT_TRUE(store->sync());
    EXPECT_TRUE(holdsGeneration(*open(), 3));
}

TEST_F(SnapshotStore, AFailureAtAnyFileOperationLeavesAWholeGeneration) {
    bool succeeded = false;
    int failAt = 0;
    // The failure moves one operation further each round, until a save finishes before reaching
    // it. That covers each operation of a save without the test knowing how many there are.
    for (; !succeeded; ++failAt) {
        SCOPED_TRACE(failAt);
        // An earlier round left generation 3 behind, so both files are first brought back to 2 and
        // 1.
        flushGeneration(1);
        flushGeneration(2);
        SettingsStore store(std::make_unique<SnapshotBackend>(
            folder_.path(), std::make_unique<FailingFiles>(failAt)));
        writeGeneration(store, 3);
        succeeded = store.sync();
        if (!succeeded) {
            EXPECT_EQ(store.lastError(), "injected failure");
        }

        // As if the game died here: what is on disk is one whole generation, the new one
        // if the flush said so.
        auto reopened = open();
        // After a reported failure either generation will do, since the operation that failed may
        // come after the new file is in place. After a reported success it must be 3.
        EXPECT_TRUE(holdsGeneration(*reopened, 3) || (!succeeded && holdsGeneration(*reopened, 2)));

        // As if it went on: the next flush lands the pending changes.
        ASSERT_TRUE(store.sync());
        EXPECT_TRUE(holdsGeneration(*open(), 3));
    }
    // The count ends one past the round that succeeded, so more than 3 means at least three rounds
    // failed. If no failure were ever injected it would stop at 1.
    EXPECT_GT(failAt, 3) << "a save is several operations, each of which can fail";
}

}  // namespace
}  // namespace engine
