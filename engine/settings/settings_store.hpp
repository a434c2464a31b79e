#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "engine/settings/setting_values.hpp"

namespace engine {

class SettingsBackend;

// Both keep a flushed value across a crash or power loss. SQLite is the default: a flush
// costs one fsync of its write-ahead log and writes only the changed keys, where a
// snapshot rewrites every value and needs two fsyncs (the file and its folder).
enum class StoreBackend { Sqlite, Snapshot };

// The game's persistent key-value store. Reads and writes touch only an in-memory
// cache; flush() makes the writes durable. A crash loses at most what was not flushed.
// Each key holds one typed value: a set of another type replaces it, and a read of
// another type returns the fallback.
class SettingsStore {
public:
    // Opens, creating if needed, the store in `folder`. Never throws: a damaged or
    // unreadable store falls back to its last good copy or starts empty, and lastError()
    // says so.
    static std::unique_ptr<SettingsStore> open(const std::filesystem::path& folder,
                                               StoreBackend backend = StoreBackend::Sqlite);
    // Never touches disk; flush() always succeeds.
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

    // Makes every write so far durable; does nothing if nothing changed. False on an
    // I/O failure, after which the changes stay pending for the next flush.
    bool flush();
    // False from a failed flush until one succeeds, and from opening a folder that
    // cannot be written.
    bool saving() const { return saving_; }
    // Emitted with the reason when a flush fails after the last one succeeded, so a full
    // disk is reported once, not at every button.
    Signal<const std::string&> saveFailed;

    // The most recent problem: a fallback at open or a failed flush. Empty if none.
    const std::string& lastError() const { return lastError_; }

private:
    void put(std::string_view key, SettingValue value);
    template <typename T>
    const T* find(std::string_view key) const;

    SettingsMap values_;
    SettingKeys changed_;
    std::unique_ptr<SettingsBackend> backend_;
    std::string lastError_;
    bool saving_ = true;
};

// a + b, held at the int range's ends.
int saturatingAdd(int a, std::int64_t b);

}  // namespace engine
