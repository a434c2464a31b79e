#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "engine/settings/setting_values.hpp"

namespace engine {

class SettingsBackend;
class StoreWriter;

// Both keep a flushed value across a crash or power loss. SQLite is the default: a flush
// costs one fsync of its write-ahead log and writes only the changed keys, where a
// snapshot rewrites every value and needs two fsyncs (the file and its folder).
enum class StoreBackend { Sqlite, Snapshot };

// The game's persistent key-value store. Reads and writes touch only an in-memory
// cache; flush() hands the writes to the store's writer thread, which makes them durable
// in order, each flush whole, while the game goes on; sync() waits until they are. A
// crash leaves the store as of one of the flushes since the last sync, never a mix.
// Each key holds one typed value: a set of another type replaces it, and a read of
// another type returns the fallback.
class SettingsStore {
public:
    // Opens, creating if needed, the store in `folder`. Never throws: a damaged or
    // unreadable store falls back to its last good copy or starts empty, and lastError()
    // says so.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& folder,
                                               StoreBackend backend = StoreBackend::Sqlite);
    // Never touches disk; flush() and sync() always succeed.
    static std::unique_ptr<SettingsStore> inMemory();

    // Loads from `backend`; a null backend keeps values in memory only.
    explicit SettingsStore(std::unique_ptr<SettingsBackend> backend);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    // Adds to an integer (a missing one counts as 0), stopping at the int range's ends
    // instead of wrapping; returns the new value.
    int addInt(std::string_view key, std::int64_t delta);

    bool has(std::string_view key) const;
    // The value of whatever type is stored at `key`; null when none is.
    const SettingValue* value(std::string_view key) const;
    void remove(std::string_view key);
    void removeAll();

    // Hands every write so far to the writer and returns at once. False while saving
    // fails: a failure shows at the flush or sync after it, and the changes go again
    // with the next save.
    bool flush();
    // Flushes and waits until everything flushed is on disk: for closing, going to the
    // background and a host's explicit save. False on an I/O failure.
    bool sync();
    // False from a failed save until one succeeds, and from opening a folder that
    // cannot be written.
    bool saving() const { return saving_; }
    // Emitted with the reason when a save fails after the last one succeeded, so a full
    // disk is reported once, not at every button.
    Signal<const std::string&> saveFailed;

    // The most recent problem: a fallback at open or a failed flush. Empty if none.
    const std::string& lastError() const { return lastError_; }

private:
    void put(std::string_view key, SettingValue value);
    template <typename T>
    const T* find(std::string_view key) const;
    void report(std::optional<std::string> error);

    SettingsMap values_;
    SettingKeys changed_;
    std::unique_ptr<SettingsBackend> backend_;
    std::unique_ptr<StoreWriter> writer_;  // saves into backend_; null without one
    std::string lastError_;
    bool saving_ = true;
};

// a + b, held at the int range's ends.
int saturatingAdd(int a, std::int64_t b);

}  // namespace engine
