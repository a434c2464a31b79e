#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings/settings_backend.hpp"
#include "engine/settings/snapshot_files.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Keeps values in an SQLite database, `prefs.db`, one row per key. A save is one
// transaction of the changed keys only; WAL with synchronous=FULL makes a committed
// save survive a power loss. The log (`prefs.db-wal`) is part of the store: it is not
// folded into the database when the store closes, which would cost two more syncs, but
// when it grows long. A store that was never saved is no file: the first save makes the
// database whole beside its place and renames it there, with one sync for the file and
// one for its folder. Changes made while a save is written go in it, up to its commit.
class SqliteBackend final : public SettingsBackend {
public:
    explicit SqliteBackend(std::filesystem::path folder,
                           std::unique_ptr<SnapshotFiles> files = systemSnapshotFiles());
    ~SqliteBackend() override;

    LoadedSettings load() override;
    std::optional<std::string> save(const SettingsMap& values, const SettingKeys& changed,
                                    const LateChanges& late) override;

private:
    struct CloseDatabase {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // Opens the database and readies the statements; on failure leaves nothing open.
    std::optional<std::string> connect();
    std::optional<std::string> prepareConnection();
    std::optional<std::string> prepareStatements();
    // Makes the database with every value when there is none yet (`created`), else connects.
    std::optional<std::string> connectOrCreate(const SettingsMap& values, const LateChanges& late,
                                               bool& created);
    std::optional<std::string> create(const SettingsMap& values, const LateChanges& late);
    std::optional<std::string> writeDraft(const std::filesystem::path& draft,
                                          const SettingsMap& values, const LateChanges& late);
    std::optional<std::string> readAll(SettingsMap& values);
    // Reads without the write access a connection needs; true if that worked.
    bool readOnly(SettingsMap& values);
    std::optional<std::string> write(const SettingsMap& values, const SettingKeys& changed);
    std::optional<std::string> run(const char* sql);
    // Describes the failed call and keeps its code in lastFailure_.
    std::string error(std::string_view what);
    void disconnect();

    std::filesystem::path file_;
    std::unique_ptr<SnapshotFiles> files_;
    std::unique_ptr<sqlite3, CloseDatabase> db_;
    Statement upsert_;
    Statement erase_;
    int lastFailure_ = 0;
};

}  // namespace engine
