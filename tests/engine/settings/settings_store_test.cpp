/*
 * Checks a key-value settings store in memory, over fake backends that record, hold or refuse
 * saves, and over the Sqlite and Snapshot backends in a temporary folder. Setters change values in
 * memory; flush passes pending changes on without waiting for the disk, and sync waits and returns
 * whether they were saved. The fakes share state with the test by reference, so that state must be
 * declared before the store and outlive it. The parameterised tests at the end open several stores
 * on one folder, which stands in for restarting the game.
 */
#include "engine/settings/settings_store.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <semaphore>
#include <string>
#include <vector>

#include "engine/settings/backend_names.hpp"
#include "engine/settings/settings_backend.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(SettingsStore, ReadsTheStoredTypeAndFallsBackForAnyOther) {
    auto store = SettingsStore::inMemory();
    store->setInt("coins", 42);
    store->setFloat("volume", 0.75f);
    store->setString("name", "Ada");

    EXPECT_EQ(store->getInt("coins", -1), 42);
    EXPECT_EQ(store->getFloat("volume", -1.f), 0.75f);
    EXPECT_EQ(store->getString("name", "?"), "Ada");

    // A number is not converted on the way out: "coins" holds the int 42, yet a float read gives
    // the fallback -1.f and a string read gives "?".
    EXPECT_EQ(store->getFloat("coins", -1.f), -1.f);
    EXPECT_EQ(store->getString("coins", "?"), "?");
    EXPECT_EQ(store->getInt("volume", -1), -1);
    EXPECT_EQ(store->getInt("name", -1), -1);
    // With no fallback argument, a missing key reads as 0, 0.f or the empty string.
    EXPECT_EQ(store->getInt("missing"), 0);
    EXPECT_EQ(store->getFloat("missing"), 0.f);
    EXPECT_EQ(store->getString("missing"), "");

    store->setString("coins", "many");  // another type replaces the value
    EXPECT_EQ(store->getInt("coins", -1), -1);
    EXPECT_EQ(store->getString("coins"), "many");
}

TEST(SettingsStore, HasRemoveAndRemoveAll) {
    auto store = SettingsStore::inMemory();
    store->setInt("a", 1);
    // An empty string is still a stored value, so has goes by the key and not by what it holds.
    store->setString("b", "");
    EXPECT_TRUE(store->has("a"));
    EXPECT_TRUE(store->has("b"));
    EXPECT_FALSE(store->has("c"));

    store->remove("a");
    // Removing a key that was never set must leave the other keys alone.
    store->remove("c");
    EXPECT_FALSE(store->has("a"));
    EXPECT_EQ(store->getInt("a", 7), 7);
    EXPECT_TRUE(store->has("b"));

    store->setInt("a", 2);
    store->removeAll();
    EXPECT_FALSE(store->has("a"));
    EXPECT_FALSE(store->has("b"));
    EXPECT_TRUE(store->sync());
}

// Keeps what each save was given; can be told to fail.
class RecordingBackend final : public SettingsBackend {
public:
    struct Save {
        SettingsMap values;
        SettingKeys changed;
    };
    // The store owns the backend and calls it after construction, so both referenced objects have
    // to outlive the store.
    explicit RecordingBackend(std::vector<Save>& saves, bool& fail) : saves_(saves), fail_(fail) {}

    // Returns a value and a problem text together: a load that met trouble can still deliver
    // settings, and the store must pass on both.
    LoadedSettings load() override { return {{{"loaded", 1}}, "loaded with a problem"}; }
    // An empty optional means saved, a string is the reason it was not. A refused save returns
    // before recording, so the list holds successful saves alone. The late-changes callback is not
    // called here.
    std::optional<std::string> save(const SettingsMap& values, const SettingKeys& changed,
                                    const LateChanges&) override {
        if (fail_) return "disk full";
        saves_.push_back({values, changed});
        return std::nullopt;
    }

private:
    std::vector<Save>& saves_;
    bool& fail_;
};

TEST(SettingsStore, SavesOnlyWhenSomethingChangedAndNamesTheChanges) {
    std::vector<RecordingBackend::Save> saves;
    bool fail = false;
    SettingsStore store(std::make_unique<RecordingBackend>(saves, fail));
    EXPECT_EQ(store.getInt("loaded"), 1);
    EXPECT_EQ(store.lastError(), "loaded with a problem");

    EXPECT_TRUE(store.sync());
    store.setInt("loaded", 1);  // the same value is no change
    store.remove("absent");
    EXPECT_TRUE(store.sync());
    EXPECT_TRUE(saves.empty());

    // "gone" is set and removed before any save, and still counts as changed. So three keys are
    // named while the values hold just "new": a changed key that is absent from the values is one
    // the backend has to delete.
    store.setInt("new", 5);
    store.setFloat("gone", 1.f);
    store.remove("gone");
    store.remove("loaded");
    ASSERT_TRUE(store.sync());
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].changed, (SettingKeys{"new", "gone", "loaded"}));
    EXPECT_EQ(saves[0].values, (SettingsMap{{"new", 5}}));

    EXPECT_TRUE(store.sync());
    EXPECT_EQ(saves.size(), 1u);

    // A failed save keeps its changes for the next flush, and a run of them is told once.
    std::vector<std::string> told;
    // Both failing syncs below belong to one run of failures, so the listener hears "disk full"
    // once and not twice.
    store.saveFailed.connect([&](const std::string& why) { told.push_back(why); });
    fail = true;
    store.setFloat("zero", 0.f);
    EXPECT_FALSE(store.sync());
    EXPECT_FALSE(store.sync());
    EXPECT_EQ(store.lastError(), "disk full");
    EXPECT_FALSE(store.saving());
    EXPECT_EQ(told, (std::vector<std::string>{"disk full"}));
    fail = false;
    // 0.f == -0.f is true, so a store that compared with == would drop this assignment and save
    // the positive zero. The sign bit is checked below because an equality check could not tell
    // the two apart.
    store.setFloat("zero", -0.f);  // a different float, bit for bit
    ASSERT_TRUE(store.sync());
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].changed, (SettingKeys{"zero"}));
    EXPECT_TRUE(std::signbit(std::get<float>(saves[1].values.at("zero"))));
    EXPECT_TRUE(store.saving());
    // The successful save in between ended the first run of failures, so this new failure is
    // announced again and the count reaches two.
    fail = true;
    store.setInt("again", 1);
    EXPECT_FALSE(store.sync());
    EXPECT_EQ(told.size(), 2u);
}

// A disk that a save can be held on until the test lets it go, as a slow one does.
struct HeldDisk {
    std::vector<SettingsMap> saves;  // read only while no save runs
    std::vector<SettingKeys> changed;
    // A two-way handshake: the save releases entered once it has begun, then blocks on release
    // until the test lets it go. Both start at zero, so whichever side arrives first waits for the
    // other.
    std::binary_semaphore entered{0}, release{0};
    // A save reads hold when it begins, but fail only after it was let go. Clearing hold while a
    // save is held therefore affects the saves after it, while setting fail would still affect the
    // held one.
    bool hold = false, fail = false;
    bool takeLate = false;  // let go, a held save takes in what came meanwhile
};

class HeldBackend final : public SettingsBackend {
public:
    explicit HeldBackend(HeldDisk& disk) : disk_(disk) {}
    LoadedSettings load() override { return {}; }
    std::optional<std::string> save(const SettingsMap& values, const SettingKeys& changed,
                                    const LateChanges& late) override {
        if (disk_.hold) {
            disk_.entered.release();
            disk_.release.acquire();
        }
        // Copied because the set passed in is const and the late keys have to be added to it.
        SettingKeys all = changed;
        // Asked for after the hold, so that whatever was flushed meanwhile is included. The call
        // also brings the map behind values up to date, which is why values is recorded after it
        // and not before.
        if (disk_.takeLate) all.merge(late());
        if (disk_.fail) return "disk full";
        disk_.saves.push_back(values);
        disk_.changed.push_back(all);
        return std::nullopt;
    }

private:
    HeldDisk& disk_;
};

TEST(SettingsStore, AFlushReturnsWhileTheDiskIsBusyAndTheSavesLandInOrder) {
    HeldDisk disk;
    {
        // The store lives in an inner block so that its destructor has run before the last check,
        // while the disk outlives it.
        SettingsStore store(std::make_unique<HeldBackend>(disk));
        disk.hold = true;
        store.setInt("coins", 1);
        EXPECT_TRUE(store.flush());
        // Without this wait the writer might not have started yet, and the next changes could join
        // the first save, leaving one save where two are expected.
        disk.entered.acquire();  // the first save is on the disk and stays there

        // Two flushes while it is held: neither waits, and they go as one save.
        store.setInt("coins", 2);
        EXPECT_TRUE(store.flush());
        store.setInt("coins", 3);
        store.setString("name", "Ada");
        store.remove("missing");
        EXPECT_TRUE(store.flush());
        disk.hold = false;  // read by the writer only after the held save is let go
        disk.release.release();
        ASSERT_TRUE(store.sync());
        // Two saves for three flushes: coins went 1, 2, 3, but 2 was replaced by 3 before the
        // writer was free, so it never reached the disk.
        EXPECT_EQ(disk.saves,
                  (std::vector<SettingsMap>{{{"coins", 1}}, {{"coins", 3}, {"name", "Ada"s}}}));

        // A failure shows at the flush after it, and its changes go with the next save.
        std::vector<std::string> told;
        store.saveFailed.connect([&](const std::string& why) { told.push_back(why); });
        disk.fail = true;
        store.setInt("coins", 4);
        EXPECT_FALSE(store.sync());
        store.setInt("coins", 5);
        // Returns false because of the save that failed before it, without waiting for its own.
        // The listener has still heard of one failure, since no save succeeded in between.
        EXPECT_FALSE(store.flush());
        EXPECT_EQ(told, (std::vector<std::string>{"disk full"}));
        disk.fail = false;
        store.remove("name");
        EXPECT_TRUE(store.sync());
        // The map has coins at 5 and no name, so the changes of the failed save and the later
        // removal all landed.
        EXPECT_EQ(disk.saves.back(), (SettingsMap{{"coins", 5}}));

        // Closed without a sync: what was flushed still lands.
        store.setInt("coins", 6);
        // The result is not needed: what matters is that the destructor lets this save finish
        // before the store is gone.
        store.flush();
    }
    EXPECT_EQ(disk.saves.back(), (SettingsMap{{"coins", 6}}));
}

TEST(SettingsStore, FlushesWhileASaveIsWrittenGoInItWhenItCanStillTakeThem) {
    HeldDisk disk;
    SettingsStore store(std::make_unique<HeldBackend>(disk));
    // Both are set before the first flush, so the save stops at the hold and calls for late
    // changes once it is released.
    disk.hold = disk.takeLate = true;
    store.setInt("coins", 1);
    store.setString("name", "Ada");
    store.flush();
    disk.entered.acquire();
    store.setInt("coins", 2);
    store.remove("name");
    store.flush();
    disk.hold = false;  // read by the writer only after the held save is let go
    disk.release.release();
    ASSERT_TRUE(store.sync());
    // One save covers both flushes. It began with coins 1 and a name, and while it was held coins
    // became 2 and the name was removed, so it writes coins 2 alone but names both keys as
    // changed.
    EXPECT_EQ(disk.saves, (std::vector<SettingsMap>{{{"coins", 2}}}));
    EXPECT_EQ(disk.changed, (std::vector<SettingKeys>{{"coins", "name"}}));

    // What a failed save took in late goes again with the next.
    disk.hold = disk.fail = true;
    store.setInt("coins", 3);
    store.flush();
    disk.entered.acquire();
    store.setInt("gems", 1);
    store.flush();
    disk.hold = false;
    disk.release.release();
    EXPECT_FALSE(store.sync());
    disk.fail = false;
    ASSERT_TRUE(store.sync());
    EXPECT_EQ(disk.saves.back(), (SettingsMap{{"coins", 3}, {"gems", 1}}));
    // "coins" was in the failed save from the start and "gems" joined it late; both must be
    // pending again, or "gems" would be lost although its flush had been taken up.
    EXPECT_EQ(disk.changed.back(), (SettingKeys{"coins", "gems"}));
}

TEST(SettingsStore, AddingStopsAtTheIntRangesEnds) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The delta is 64 bits wide and may exceed the int range by itself. Stored kMax plus -4 * kMax
    // is -3 * kMax, which stops at kMin. The constants are widened before the arithmetic, since
    // int would overflow: -kMin is 2147483648, one more than kMax.
    const struct {
        int stored;
        std::int64_t delta;
        int sum;
    } cases[] = {
        {5, 3, 8},
        {kMax - 1, 5, kMax},
        {kMin + 1, -5, kMin},
        {kMax, -std::int64_t{kMax} * 4, kMin},
        {kMin, std::int64_t{kMax} * 4, kMax},
        {0, -std::int64_t{kMin}, kMax},
    };
    auto store = SettingsStore::inMemory();
    for (const auto& c : cases) {
        store->setInt("count", c.stored);
        EXPECT_EQ(store->addInt("count", c.delta), c.sum) << c.stored << " + " << c.delta;
        EXPECT_EQ(store->getInt("count"), c.sum);
    }
    // A missing key counts as 0, so adding 2 stores and returns 2.
    EXPECT_EQ(store->addInt("absent", 2), 2);
}

class PersistentStore : public ::testing::TestWithParam<StoreBackend> {
protected:
    // Each call builds a new store on the same folder, so a second one sees what is on disk and
    // not what the first holds in memory.
    std::unique_ptr<SettingsStore> open() {
        return SettingsStore::open(folder_.path(), GetParam());
    }

    support::TempFolder folder_;
};

TEST_P(PersistentStore, FlushedValuesSurviveReopenAndUnflushedOnesDoNot) {
    {
        auto store = open();
        EXPECT_EQ(store->lastError(), "");
        store->setInt("kept", 1);
        store->setString("removed later", "x");
        ASSERT_TRUE(store->sync());
        // These two changes stay in memory for now. The store opened next, while this one is still
        // open, must read the synced 1 for "kept" and know nothing of "unflushed".
        store->setInt("unflushed", 2);
        store->setInt("kept", 3);

        auto onDisk = open();
        EXPECT_EQ(onDisk->getInt("kept"), 1);
        EXPECT_TRUE(onDisk->has("removed later"));
        EXPECT_FALSE(onDisk->has("unflushed"));

        store->remove("removed later");
        // A sync saves everything pending and not just the removal, so "kept" = 3 and "unflushed"
        // = 2 reach the disk here too.
        ASSERT_TRUE(store->sync());
    }
    auto store = open();
    EXPECT_EQ(store->getInt("kept"), 3);
    EXPECT_EQ(store->getInt("unflushed"), 2);
    EXPECT_FALSE(store->has("removed later"));

    // The clear and the set go out in one save. Keys that came from an earlier session must vanish
    // from the disk, while a key set after the clear must survive it.
    store->removeAll();
    store->setInt("after clear", 4);
    ASSERT_TRUE(store->sync());
    auto cleared = open();
    EXPECT_FALSE(cleared->has("kept"));
    EXPECT_FALSE(cleared->has("unflushed"));
    EXPECT_EQ(cleared->getInt("after clear"), 4);
}

TEST_P(PersistentStore, KeysAndValuesOfAnyBytesRoundTrip) {
    // The s suffix keeps the bytes after a nul; as plain literals "nul\0inside" would end at the
    // nul, and "\0" would be empty and collide with the first key.
    const std::vector<std::string> texts = {
        "",
        "plain",
        "quotes \" ' ` and \\ backslash",
        "line\nbreak\r\ttab",
        "nul\0inside"s,
        "\0"s,
        "城市任务 — 中文",
        "'); DROP TABLE settings; --",
        std::string(100000, 'x'),
        "\xff\xfe not UTF-8",
    };
    const std::vector<float> floats = {0.f,
                                       -0.f,
                                       1.f / 3,
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    {
        auto store = open();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Each text serves as a key and, shifted by one, as a value: the empty key holds
            // "plain", and the last key, index 9, wraps round to hold the empty text. The "int "
            // prefix below keeps the numbers from replacing these strings.
            store->setString(texts[i], texts[(i + 1) % texts.size()]);
            store->setInt("int " + texts[i], static_cast<int>(i));
        }
        for (std::size_t i = 0; i < floats.size(); ++i) {
            store->setFloat("float " + std::to_string(i), floats[i]);
        }
        store->setInt("min", std::numeric_limits<int>::min());
        store->setInt("max", std::numeric_limits<int>::max());
        // Kept out of the list because NaN never equals itself and needs isnan when read back.
        store->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        ASSERT_TRUE(store->sync());
    }
    auto store = open();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(store->getString(texts[i], "?"), texts[(i + 1) % texts.size()]);
        EXPECT_EQ(store->getInt("int " + texts[i], -1), static_cast<int>(i));
    }
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float read = store->getFloat("float " + std::to_string(i), 42.f);
        EXPECT_EQ(read, floats[i]) << i;
        // -0.f equals 0.f, so the line above would accept a lost sign; comparing the sign bits
        // catches it.
        EXPECT_EQ(std::signbit(read), std::signbit(floats[i])) << i;
    }
    EXPECT_EQ(store->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getInt("max"), std::numeric_limits<int>::max());
    EXPECT_TRUE(std::isnan(store->getFloat("nan")));
}

TEST_P(PersistentStore, AnUnwritableFolderFailsTheFlushAndKeepsTheValues) {
    // A folder beneath a regular file cannot be made even by root.
    const auto blocker = folder_.path() / "a file";
    std::ofstream(blocker) << "not a folder";
    // Opening still yields a usable store here; the trouble shows in saving and lastError.
    auto store = SettingsStore::open(blocker / "saves", GetParam());
    // Known from the start, before any flush has failed.
    EXPECT_FALSE(store->saving());
    EXPECT_NE(store->lastError().find("cannot be written"), std::string::npos)
        << store->lastError();
    // A store on the ordinary folder does report saving, so the false above comes from the blocked
    // path.
    EXPECT_TRUE(open()->saving());
    store->setInt("coins", 5);
    EXPECT_FALSE(store->flush());  // not taken for saving before its first save ends
    EXPECT_FALSE(store->sync());
    EXPECT_NE(store->lastError(), "");
    // A failed save does not undo the change in memory.
    EXPECT_EQ(store->getInt("coins"), 5);
    EXPECT_FALSE(store->sync());  // still pending, still failing
}

// The name generator must give a different name for each parameter, as GoogleTest registers every
// instance under its own name.
INSTANTIATE_TEST_SUITE_P(Backends, PersistentStore,
                         ::testing::Values(StoreBackend::Sqlite, StoreBackend::Snapshot),
                         backendName);

}  // namespace
}  // namespace engine
