/*
 * Answers reads from a map in memory and sends changes to disk through a writer. The setters all
 * go through put, which notes a key in changed_ only when its value really differs, and the
 * removals note their keys there too. flush hands the map and those keys to the writer and starts
 * a new set. Outcomes of saves come back later through report, which keeps saving_ and lastError_
 * current. Without a backend there is no writer, and the same calls work on the map alone.
 */
#include "engine/settings/settings_store.hpp"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include <unistd.h>

#include "engine/settings/settings_backend.hpp"
#include "engine/settings/snapshot_backend.hpp"
#include "engine/settings/sqlite_backend.hpp"
#include "engine/settings/store_writer.hpp"

namespace engine {
namespace {

// Bitwise for floats, so that -0 replaces 0 and a NaN is not rewritten on every set.
bool sameValue(const SettingValue& a, const SettingValue& b) {
    // Int 1 and float 1 count as different, so a change of type is stored; past this check, the
    // std::get below cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

std::unique_ptr<SettingsStore> SettingsStore::open(const std::filesystem::path& folder,
                                                   StoreBackend backend) {
    std::error_code ignored;  // a folder we cannot create shows up as the backend's error
    std::filesystem::create_directories(folder, ignored);
    std::unique_ptr<SettingsBackend> files;
    if (backend == StoreBackend::Sqlite)
        files = std::make_unique<SqliteBackend>(folder);
    else
        files = std::make_unique<SnapshotBackend>(folder);
    auto store = std::make_unique<SettingsStore>(std::move(files));
    // Known now rather than at the first flush, so that whoever opened the store can say so.
    if (::access(folder.c_str(), W_OK) != 0) {
        // Copied at once, because the string building below may overwrite errno.
        int why = errno;
        store->saving_ = false;
        // A problem found while loading is kept in preference to this one.
        if (store->lastError_.empty())
            store->lastError_ =
                folder.string() + " cannot be written (" + std::strerror(why) + "): saving is off";
    }
    return store;
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::make_unique<SettingsStore>(nullptr);
}

// The values must be loaded before the writer is built, since it is given them as its starting
// point. A null backend leaves writer_ null, which flush and sync test for.
SettingsStore::SettingsStore(std::unique_ptr<SettingsBackend> backend)
    : backend_(std::move(backend)) {
    if (!backend_) return;
    LoadedSettings loaded = backend_->load();
    values_ = std::move(loaded.values);
    if (loaded.problem) lastError_ = std::move(*loaded.problem);
    writer_ = std::make_unique<StoreWriter>(*backend_, values_);
}

// Defined here, where the backend and writer types are complete. Members go in reverse order of
// declaration, so the writer is destroyed before the backend it refers to.
SettingsStore::~SettingsStore() = default;

template <typename T>
const T* SettingsStore::find(std::string_view key) const {
    // A key holding another type gives null from get_if, just like a missing key, so the getters
    // need one test for both.
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const int* value = find<int>(key);
    return value ? *value : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const float* value = find<float>(key);
    return value ? *value : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const std::string* value = find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SettingsStore::setInt(std::string_view key, int value) {
    put(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    put(key, value);
}

void SettingsStore::setString(std::string_view key, std::string_view value) {
    put(key, std::string(value));
}

// With a = 5 and b at the 64-bit maximum, b is first cut to 4294967295, the sum is 4294967300, and
// the result is 2147483647.
int saturatingAdd(int a, std::int64_t b) {
    constexpr std::int64_t kMin = std::numeric_limits<int>::min();
    constexpr std::int64_t kMax = std::numeric_limits<int>::max();
    // Clamped to the range's width, b still carries any a to either end, and the sum fits.
    const std::int64_t sum = a + std::clamp(b, kMin - kMax, kMax - kMin);
    return static_cast<int>(std::clamp(sum, kMin, kMax));
}

// A key holding a float or a string also reads as 0 here, and the sum then replaces it.
int SettingsStore::addInt(std::string_view key, std::int64_t delta) {
    const int sum = saturatingAdd(getInt(key, 0), delta);
    setInt(key, sum);
    return sum;
}

void SettingsStore::put(std::string_view key, SettingValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (!sameValue(it->second, value)) {
        it->second = std::move(value);
    } else {
        // Nothing changed, so the key stays out of changed_ and causes no save.
        return;
    }
    changed_.emplace(key);
}

const SettingValue* SettingsStore::value(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool SettingsStore::has(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    // The key has to be copied before the erase, which destroys the string it refers to.
    changed_.insert(it->first);
    values_.erase(it);
}

void SettingsStore::removeAll() {
    for (const auto& entry : values_) changed_.insert(entry.first);
    values_.clear();
}

bool SettingsStore::flush() {
    if (!changed_.empty() && writer_) writer_->hand(values_, changed_);
    // Cleared without a writer too, so the set does not grow for the life of an in-memory store.
    changed_.clear();
    if (writer_) {
        if (auto outcome = writer_->lastOutcome()) report(std::move(*outcome));
    }
    return saving_;
}

bool SettingsStore::sync() {
    flush();
    if (writer_) report(writer_->wait());
    return saving_;
}

void SettingsStore::report(std::optional<std::string> error) {
    if (!error) {
        saving_ = true;
        return;
    }
    lastError_ = std::move(*error);
    // Only the step from saving to failing emits; later failures just update lastError_, and a
    // store opened with saving off stays quiet until a save has succeeded.
    if (std::exchange(saving_, false)) saveFailed.emit(lastError_);
}

}  // namespace engine
