#include "engine/settings/sqlite_backend.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>

#include "engine/settings/settings_store.hpp"
#include "support/temp_folder.hpp"

namespace engine {
namespace {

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
        sqlite3_exec(
            db, sql,
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) = values[0] ? values[0] : "NULL";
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
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(query("PRAGMA journal_mode"), "wal");

    // A row the store does not rewrite keeps what was put there behind its back.
    query("UPDATE settings SET value = 99 WHERE key = 'untouched'");
    store->setInt("changed", 2);
    ASSERT_TRUE(store->flush());
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'untouched'"), "99");
    EXPECT_EQ(query("SELECT value FROM settings WHERE key = 'changed'"), "2");
    EXPECT_EQ(query("SELECT count(*) FROM settings"), "2");
}

TEST_F(SqliteStore, AGarbageFileIsSetAsideAndTheStoreStartsEmpty) {
    std::ofstream(database(), std::ios::binary) << std::string(8192, '\x5a');
    {
        auto store = open();
        EXPECT_FALSE(store->has("anything"));
        EXPECT_NE(store->lastError().find("starting empty"), std::string::npos)
            << store->lastError();
        store->setInt("coins", 3);
        ASSERT_TRUE(store->flush());
    }
    EXPECT_TRUE(std::filesystem::exists(folder_.path() / "prefs.db.damaged"));
    auto store = open();
    EXPECT_EQ(store->getInt("coins"), 3);
    EXPECT_EQ(store->lastError(), "");
}

}  // namespace
}  // namespace engine
