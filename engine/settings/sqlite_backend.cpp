#include "engine/settings/sqlite_backend.hpp"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 2000;  // another instance of the game may be mid-save
constexpr int kFoldLogPages = 100;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
    "value) WITHOUT ROWID";

// A damaged file is set aside; any other failure (a folder we cannot write) is left alone.
bool isDamage(int code) {
    code &= 0xFF;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

int bindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC);
}

std::string_view columnText(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
}

int bindValue(sqlite3_stmt* statement, int index, const SettingValue& value) {
    if (const int* i = std::get_if<int>(&value)) return sqlite3_bind_int(statement, index, *i);
    if (const float* f = std::get_if<float>(&value))
        return sqlite3_bind_double(statement, index, *f);
    return bindText(statement, index, std::get<std::string>(value));
}

// A number written by another program may not fit the game's types: it is clamped to them.
int clampedInt(sqlite3_int64 value) {
    return static_cast<int>(std::clamp<sqlite3_int64>(value, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

float clampedFloat(double value) {
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::isfinite(value) ? std::clamp(value, -kMax, kMax) : value);
}

std::optional<SettingValue> columnValue(sqlite3_stmt* statement, int typeIndex, int valueIndex) {
    switch (sqlite3_column_int(statement, typeIndex)) {
        case 0:
            return clampedInt(sqlite3_column_int64(statement, valueIndex));
        case 1:
            // SQLite stores a NaN as NULL.
            if (sqlite3_column_type(statement, valueIndex) == SQLITE_NULL) {
                return std::numeric_limits<float>::quiet_NaN();
            }
            return clampedFloat(sqlite3_column_double(statement, valueIndex));
        case 2:
            return std::string(columnText(statement, valueIndex));
        default:
            return std::nullopt;  // a type from a newer version of the game
    }
}

bool isEmptyFile(const std::filesystem::path& file) {
    std::error_code failed;
    return std::filesystem::is_regular_file(file, failed) &&
           std::filesystem::file_size(file, failed) == 0 && !failed;
}

// A name beside `file` that no earlier damaged copy holds, so none is overwritten.
std::filesystem::path asideName(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = file.string() + ".damaged-" + std::to_string(n);
    }
    return aside;
}

// An SQLite URI for a path: every byte outside the unreserved set is escaped.
std::string fileUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) ||
            std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += {'%', kHex[c >> 4], kHex[c & 15]};
        }
    }
    return uri;
}

// Held while an instance looks for the database and makes it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder)
        : fd_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) ::flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) ::close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

}  // namespace

void SqliteBackend::CloseDatabase::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqliteBackend::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteBackend::SqliteBackend(std::filesystem::path folder, std::unique_ptr<SnapshotFiles> files)
    : file_(std::move(folder) / "prefs.db"), files_(std::move(files)) {}

SqliteBackend::~SqliteBackend() {
    disconnect();
}

LoadedSettings SqliteBackend::load() {
    // Nothing saved yet: the first save makes the database.
    std::error_code unknown;
    if (!std::filesystem::exists(file_, unknown) && !unknown) return {};
    // SQLite would take an empty file for a new database; here it is a save that was lost.
    if (isEmptyFile(file_)) return {{}, file_.string() + " was empty; starting empty"};
    SettingsMap values;
    auto problem = connect();
    if (!problem) problem = readAll(values);
    if (!problem && sqlite3_db_readonly(db_.get(), "main") == 1)
        return {std::move(values), file_.string() + ": read only, saving is off"};
    if (!problem) return {std::move(values), std::nullopt};

    disconnect();
    if (!isDamage(lastFailure_)) {
        // A folder we may read but not write: the saved values stay, nothing is saved.
        values.clear();
        if (readOnly(values)) return {std::move(values), *problem + "; read only, saving is off"};
        return {{}, problem};
    }

    // Keep the damaged file for inspection and start over beside it.
    const std::filesystem::path aside = asideName(file_);
    std::error_code failed;
    std::filesystem::rename(file_, aside, failed);
    if (failed) return {{}, *problem + "; cannot set it aside: " + failed.message()};
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code ignored;  // either may be absent
        std::filesystem::rename(file_.string() + suffix, aside.string() + suffix, ignored);
    }
    return {{}, *problem + "; set aside as " + aside.string() + ", starting empty"};
}

std::optional<std::string> SqliteBackend::save(const SettingsMap& values,
                                               const SettingKeys& changed,
                                               const LateChanges& late) {
    if (!db_) {
        bool created = false;
        if (auto problem = connectOrCreate(values, late, created)) return problem;
        if (created) return std::nullopt;
    }
    if (auto problem = run("BEGIN IMMEDIATE")) return problem;
    auto problem = write(values, changed);
    if (!problem) problem = write(values, late());
    if (!problem) problem = run("COMMIT");
    if (problem) run("ROLLBACK");
    return problem;
}

std::optional<std::string> SqliteBackend::connectOrCreate(const SettingsMap& values,
                                                          const LateChanges& late, bool& created) {
    // Instances that start together must not both make it: one at a time looks and makes.
    FolderLock lock(file_.parent_path());
    std::error_code unknown;
    const bool none = !std::filesystem::exists(file_, unknown) && !unknown;
    // Made whole, the store is connected to by the next save: a start that saves once, at
    // its end, does not wait for a connection it never uses.
    if (none || isEmptyFile(file_)) {
        auto problem = create(values, late);
        created = !problem;
        return problem;
    }
    return connect();
}

std::optional<std::string> SqliteBackend::create(const SettingsMap& values,
                                                 const LateChanges& late) {
    // A draft left by a crash is the save that did not happen, and a log without its
    // database belongs to none.
    const std::filesystem::path draft = file_.string() + ".new";
    for (const auto& leftover : {draft, std::filesystem::path(file_.string() + "-wal"),
                                 std::filesystem::path(file_.string() + "-shm")}) {
        std::error_code ignored;
        std::filesystem::remove(leftover, ignored);
    }
    auto problem = writeDraft(draft, values, late);
    disconnect();
    std::string error;
    if (!problem && !(files_->syncFile(draft, error) && files_->rename(draft, file_, error) &&
                      files_->syncFolder(file_.parent_path(), error)))
        problem = error;
    return problem;
}

// Unsynced and unjournalled: until it is renamed into place the draft is nobody's store.
std::optional<std::string> SqliteBackend::writeDraft(const std::filesystem::path& draft,
                                                     const SettingsMap& values,
                                                     const LateChanges& late) {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(draft.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);
    if (opened != SQLITE_OK) return error("cannot create");
    for (const char* sql :
         {"PRAGMA journal_mode=OFF", "PRAGMA synchronous=OFF", "BEGIN", kCreateTable}) {
        if (auto problem = run(sql)) return problem;
    }
    if (auto problem = prepareStatements()) return problem;
    SettingKeys all;
    for (const auto& entry : values) all.insert(entry.first);
    if (auto problem = write(values, all)) return problem;
    if (auto problem = write(values, late())) return problem;
    // The mode is kept in the file, so the store opens with its log from the first time.
    for (const char* sql : {"COMMIT", "PRAGMA journal_mode=WAL"}) {
        if (auto problem = run(sql)) return problem;
    }
    return std::nullopt;
}

std::optional<std::string> SqliteBackend::connect() {
    auto problem = prepareConnection();
    if (problem) disconnect();
    return problem;
}

std::optional<std::string> SqliteBackend::prepareConnection() {
    sqlite3* db = nullptr;
    const int opened =
        sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    db_.reset(db);  // a failed open still hands back a handle to close
    if (opened != SQLITE_OK) return error("cannot open");
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // What is committed is in the synced log already; folding it in at close adds nothing.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The log is read whole when the store opens. Folded in and emptied once it holds 100
    // pages (about as many saves), it adds at most a few tenths of a millisecond to the
    // start. Only folded in, it would be started afresh by the next save of the same
    // connection, which a start that saves once never makes: it would grow by a page a start.
    sqlite3_wal_hook(
        db,
        [](void*, sqlite3* connection, const char*, int pages) {
            if (pages >= kFoldLogPages)
                sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr,
                                          nullptr);
            return SQLITE_OK;
        },
        nullptr);
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreateTable}) {
        if (auto problem = run(sql)) return problem;
    }
    return prepareStatements();
}

std::optional<std::string> SqliteBackend::prepareStatements() {
    auto prepare = [this](const char* sql, Statement& statement) {
        sqlite3_stmt* raw = nullptr;
        const int code =
            sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        statement.reset(raw);
        return code == SQLITE_OK;
    };
    if (!prepare("INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
                 "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                 upsert_) ||
        !prepare("DELETE FROM settings WHERE key = ?1", erase_)) {
        return error("cannot prepare");
    }
    return std::nullopt;
}

bool SqliteBackend::readOnly(SettingsMap& values) {
    // Without write access there may be no shared-memory file to read a WAL database by; an
    // immutable open reads the database file alone.
    for (const std::string& name : {fileUri(file_), fileUri(file_) + "?immutable=1"}) {
        sqlite3* db = nullptr;
        const int opened =
            sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        db_.reset(db);
        const bool read = opened == SQLITE_OK && !readAll(values);
        disconnect();
        if (read) return true;
        values.clear();
    }
    return false;
}

std::optional<std::string> SqliteBackend::readAll(SettingsMap& values) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_.get(), "SELECT key, type, value FROM settings", -1, &raw, nullptr) !=
        SQLITE_OK) {
        return error("cannot read");
    }
    Statement select(raw);
    int code;
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (auto value = columnValue(raw, 1, 2)) {
            values.insert_or_assign(std::string(columnText(raw, 0)), std::move(*value));
        }
    }
    if (code != SQLITE_DONE) return error("cannot read");
    return std::nullopt;
}

std::optional<std::string> SqliteBackend::write(const SettingsMap& values,
                                                const SettingKeys& changed) {
    for (const std::string& key : changed) {
        auto it = values.find(key);
        sqlite3_stmt* statement = it == values.end() ? erase_.get() : upsert_.get();
        int code = bindText(statement, 1, key);
        if (it != values.end()) {
            if (code == SQLITE_OK) {
                code = sqlite3_bind_int(statement, 2, static_cast<int>(it->second.index()));
            }
            if (code == SQLITE_OK) code = bindValue(statement, 3, it->second);
        }
        if (code == SQLITE_OK) code = sqlite3_step(statement);
        sqlite3_reset(statement);
        if (code != SQLITE_DONE) return error("cannot write");
    }
    return std::nullopt;
}

std::optional<std::string> SqliteBackend::run(const char* sql) {
    if (sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return std::nullopt;
    return error(sql);
}

std::string SqliteBackend::error(std::string_view what) {
    lastFailure_ = sqlite3_errcode(db_.get());
    return file_.string() + ": " + std::string(what) + ": " + sqlite3_errmsg(db_.get());
}

void SqliteBackend::disconnect() {
    upsert_.reset();
    erase_.reset();
    db_.reset();
}

}  // namespace engine
