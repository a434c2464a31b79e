/*
 * Checks settings kept in an SQLite database, both through the store and from outside it. A
 * separate connection, file listings, planted files and a child process without write access show
 * what is really on disk and how a store copes with it. The first save, which creates the
 * database, is tested apart from later ones, which go into the write-ahead log. Several tests keep
 * two stores or backends open on one folder at once.
 */
#include "engine/settings/sqlite_backend.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/settings/failing_files.hpp"
#include "engine/settings/generations.hpp"
#include "engine/settings/settings_store.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

using namespace std::string_literals;

class SqliteStore : public ::testing::Test {
protected:
    std::unique_ptr<SettingsStore> open() {
        return SettingsStore::open(folder_.path(), StoreBackend::Sqlite);
    }
    std::filesystem::path database() const { return folder_.path() / "prefs.db"; }

    // Runs `sql` on the database from outside the store; returns the first column of
    // the last row.
    std::string query(const char* sql) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(database().c_str(), &db), SQLITE_OK);
        std::string result;
        char* error = nullptr;
        // The callback runs once per row and overwrites the result, so the last row remains; a
        // statement without rows gives an empty string. SQLite passes a NULL column as a null
        // pointer, hence the test on it. The lambda captures nothing so that it converts to a C
        // function pointer, and the result travels through the void pointer.
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
                // Any other value would make sqlite3_exec stop with an error.
                return 0;
            },
            &result, &error);
        EXPECT_EQ(error, nullptr) << error;
        sqlite3_free(error);
        sqlite3_close(db);
        return result;
    }

    support::TempFolder folder_;
};

TEST_F(SqliteStore, UsesWalAndWritesOnlyTheChangedKeys) {
    auto store = open();
    store->setInt("untouched", 1);
    store->setInt("changed", 1);
    ASSERT_TRUE(store->sync());
    // The journal mode is recorded in the database file, so a separate connection sees it too.
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");

    // A row the store does not rewrite keeps what was put there behind its back.
    query("UPDATE settings SET value = 99 WHERE key = 'untouched'");
    store->setInt("changed", 2);
    ASSERT_TRUE(store->sync());
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'untouched'"), "99");
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'changed'"), "2");
    EXPECT_EQ(query("SELECT count(*) FROM settings"), "2");
}

// A start opens the store and saves once or twice: however many starts there have been,
// the log that the next start reads whole stays within about a hundred pages.
TEST_F(SqliteStore, TheLogStaysShortHoweverManyStartsSavedInIt) {
    constexpr int kStarts = 120;
    for (int start = 1; start <= kStarts; ++start) {
        // The store is closed at the end of each pass, so a pass is one start of the game with one
        // save.
        auto store = open();
        store->setInt("gameOpenCount", start);
        ASSERT_TRUE(store->sync());
    }
    const auto log = database().string() + "-wal";
    // A write-ahead log has a 32-byte header, and each page in it carries a 24-byte header before
    // its 4096 bytes. The limit is thus 32 + 100 * 4120 = 412032 bytes, which 119 logged saves of
    // a page or more each would pass if the log were never reused.
    constexpr std::uintmax_t kHeader = 32, kPage = 24 + 4096;
    EXPECT_LE(std::filesystem::file_size(log), kHeader + 100 * kPage);
    EXPECT_EQ(open()->getInt("gameOpenCount"), kStarts);
}

// Sorted because directory iteration has no defined order and the lists are compared whole.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(SqliteStore, ANewStoreIsNoFileUntilItsFirstSaveMakesItWhole) {
    auto store = open();
    EXPECT_EQ(store->lastError(), "");
    EXPECT_TRUE(store->sync());
    EXPECT_TRUE(filesIn(folder_.path()).empty()) << "nothing to save, nothing written";

    store->setInt("coins", 4);
    ASSERT_TRUE(store->sync());
    // Made whole, the store is not connected to until the next save.
    EXPECT_EQ(filesIn(folder_.path()), (std::vector<std::string>{"prefs.db"}));
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");
    store->setInt("coins", 5);
    ASSERT_TRUE(store->sync());
    const std::vector<std::string> made = {"prefs.db", "prefs.db-shm", "prefs.db-wal"};
    // The second save connects to the database, which brings the log and its shared-memory file
    // into being.
    EXPECT_EQ(filesIn(folder_.path()), made);
    // SQLite by default deletes the log when the last connection closes; here it has to stay, and
    // the reopen below must read the 5 back.
    store.reset();
    EXPECT_EQ(filesIn(folder_.path()), made) << "the log is kept at close";
    EXPECT_EQ(open()->getInt("coins"), 5);
}

// Both the first save, which makes the database, and a later one, into the log, take in
// what changed while they were written: a value set and one removed.
TEST_F(SqliteStore, ASaveCommitsTheChangesMadeWhileItWasWritten) {
    // The order matters: the first pass creates the database, and the second finds the coins 3
    // which that pass left.
    for (const bool made : {false, true}) {
        SCOPED_TRACE(made ? "a later save" : "the first save");
        SqliteBackend backend(folder_.path());
        EXPECT_EQ(backend.load().values, (made ? SettingsMap{{"coins", 3}} : SettingsMap{}));
        SettingsMap values = {{"coins", 1}, {"name", "Ada"s}};
        int asked = 0;
        // Changes the same map that save holds by reference, then names the changed keys. The
        // backend must therefore read these keys again after the call: coins goes from 1 to 3, and
        // the name must not be on disk at the end.
        auto late = [&] {
            ++asked;
            values.insert_or_assign("coins", 3);
            values.erase("name");
            return SettingKeys{"coins", "name"};
        };
        ASSERT_EQ(backend.save(values, {"coins", "name"}, late), std::nullopt);
        EXPECT_EQ(asked, 1);
        // Loads through a second backend while the first is still open, so it sees just what was
        // committed.
        EXPECT_EQ(SqliteBackend(folder_.path()).load().values, (SettingsMap{{"coins", 3}}));
    }
}

TEST_F(SqliteStore, AFailureAtAnyFileOperationOfTheFirstSaveLeavesNoStoreOrAWholeOne) {
    bool succeeded = false;
    int failAt = 0;
    for (; !succeeded; ++failAt) {
        SCOPED_TRACE(failAt);
        // Emptying the folder makes each round's save a first save again.
        for (const auto& name : filesIn(folder_.path()))
            std::filesystem::remove(folder_.path() / name);
        SettingsStore store(std::make_unique<SqliteBackend>(
            folder_.path(), std::make_unique<FailingFiles>(failAt)));
        writeGeneration(store, 1);
        succeeded = store.sync();
        if (!succeeded) {
            EXPECT_EQ(store.lastError(), "injected failure");
        }

        // As if the game died here: no store, or a whole one; never a damaged one.
        auto reopened = open();
        // An empty error text matters as much as the values: a half-made file would be reported
        // when the store is opened.
        EXPECT_EQ(reopened->lastError(), "");
        EXPECT_TRUE(holdsGeneration(*reopened, 1) || (!succeeded && holdsGeneration(*reopened, 0)));

        // As if it went on: the next flush lands the pending changes.
        ASSERT_TRUE(store.sync());
        EXPECT_TRUE(holdsGeneration(*open(), 1));
    }
    // Ending above 2 means that at least two rounds failed before one succeeded.
    EXPECT_GT(failAt, 2) << "the file, its rename and its folder";
}

TEST_F(SqliteStore, TwoInstancesOnANewFolderKeepBothTheirSaves) {
    // Both stores load before any database exists, so each takes the folder for new. The second to
    // save must notice the file the first has made since, and add to it instead of putting its own
    // in its place.
    auto first = open();
    auto second = open();
    first->setInt("first", 1);
    second->setInt("second", 2);
    ASSERT_TRUE(first->sync());
    ASSERT_TRUE(second->sync());  // the store exists now: an ordinary save into it
    // Writes just its own key, so the row saved by the other store stays although this one never
    // loaded it.
    first->setInt("first", 3);
    ASSERT_TRUE(first->sync());
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("first"), 3);
    EXPECT_EQ(reopened->getInt("second"), 2);
}

TEST_F(SqliteStore, EachGarbageFileIsSetAsideAndTheStoreStartsEmpty) {
    // Different fill bytes show which file ended up under which name. The second round overwrites
    // the good database saved by the first.
    for (char garbage : {'\x5a', '\x3c'}) {
        std::ofstream(database(), std::ios::binary) << std::string(8192, garbage);
        auto store = open();
        EXPECT_FALSE(store->has("anything"));
        EXPECT_NE(store->lastError().find("starting empty"), std::string::npos)
            << store->lastError();
        store->setInt("coins", 3);
        ASSERT_TRUE(store->sync());
    }
    auto aside = [this](const char* name) {
        std::ifstream in(folder_.path() / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The second damaged file takes a numbered name, so the first one set aside is not
    // overwritten.
    EXPECT_EQ(aside("prefs.db.damaged"), std::string(8192, '\x5a'));
    EXPECT_EQ(aside("prefs.db.damaged-2"), std::string(8192, '\x3c'));
    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 3);
    EXPECT_EQ(store->lastError(), "");
}

TEST_F(SqliteStore, AnEmptyFileIsReported) {
    // Opening the stream creates the file and nothing is written to it. SQLite accepts a file of
    // zero length as a new database, so the loss would pass unnoticed if the store did not report
    // it.
    std::ofstream(database(), std::ios::binary).flush();
    auto store = open();
    EXPECT_NE(store->lastError().find("was empty"), std::string::npos) << store->lastError();
    store->setInt("coins", 1);
    EXPECT_TRUE(store->sync());
    EXPECT_EQ(open()->lastError(), "");
}

TEST_F(SqliteStore, NumbersOutsideTheGamesTypesAreClamped) {
    {
        auto store = open();
        store->setInt("x", 0);
        // The rows below are inserted from outside and need the table that this first save
        // creates.
        ASSERT_TRUE(store->sync());  // makes the database
    }
    query(
        "INSERT INTO settings VALUES ('big', 0, 99999999999), ('small', 0, -99999999999), "
        "('huge', 1, 1e300), ('tiny', 1, -1e300), ('text', 0, '12abc')");
    auto store = open();
    // 99999999999 does not fit an int and reads as 2147483647 instead of wrapping round; in the
    // same way 1e300 becomes the largest float and not infinity.
    EXPECT_EQ(store->getInt("big"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->getInt("small"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->getFloat("huge"), std::numeric_limits<float>::max());
    EXPECT_EQ(store->getFloat("tiny"), -std::numeric_limits<float>::max());
    // Text in a number's place is converted as SQLite does it, by its leading digits: '12abc'
    // gives 12.
    EXPECT_EQ(store->getInt("text"), 12);
}

// Runs `check` in a child process that may read the store's folder but not write it: root
// writes whatever the modes say, so a child of root becomes nobody first.
bool inReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& check) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        chmod(entry.path().c_str(), 0444);
    }
    // Mode 0555 lets the folder be listed and entered, but no file can be created in it.
    chmod(folder.c_str(), 0555);
    // The check runs in a child because giving up root cannot be undone, and the test process
    // still needs its rights afterwards.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        // _exit skips exit handlers and the buffered output copied from the parent, which would
        // otherwise be run or written twice.
        _exit(check() ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    // Makes the folder writable again for the rest of the test and for its removal.
    chmod(folder.c_str(), 0755);
    // A child killed by a signal counts as a failure, just like one whose check returned false.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SqliteStore, AReadOnlyFolderKeepsTheSavedValuesAndSaysSavingIsOff) {
    {
        auto store = open();
        store->setInt("coins", 7);
        store->setString("name", "kept");
        ASSERT_TRUE(store->sync());
    }
    // The store above is closed before this forks, as SQLite connections must not be carried into
    // a child process.
    EXPECT_TRUE(inReadOnlyFolder(folder_.path(), [this] {
        auto store = open();
        const bool read = store->getInt("coins") == 7 && store->getString("name") == "kept";
        const bool said = store->lastError().find("saving is off") != std::string::npos;
        store->setInt("coins", 6);
        const bool refused = !store->sync() && store->getInt("coins") == 6;
        // Failed expectations in the child would not reach the parent's test result, so the
        // details go to stderr and the exit status carries the verdict.
        std::fprintf(stderr, "read %d, said %d (%s), refused %d\n", read, said,
                     store->lastError().c_str(), refused);
        return read && said && refused;
    }));
    EXPECT_EQ(open()->getInt("coins"), 7);
}

}  // namespace
}  // namespace engine
