#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/settings/setting_values.hpp"

namespace engine {

class SettingsBackend;

// Saves a store's changes on a thread of its own, so that whoever hands them over never
// waits for the disk. Saves land in the order handed over, each one whole (the backend's
// promise); changes handed over while a save runs go in it when the backend can still take
// them, else together in the next one. A failed save keeps its changes, and they go again
// with the next save.
class StoreWriter {
public:
    // `saved` is what the backend holds now.
    StoreWriter(SettingsBackend& backend, SettingsMap saved);
    // Finishes every save handed over, then stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Queues the current values of the `changed` keys (a key absent from `values` was
    // removed) and returns at once.
    void hand(const SettingsMap& values, const SettingKeys& changed);
    using Outcome = std::optional<std::string>;  // the error, when a save failed

    // Waits until every change handed over has been saved; asked again after it told of
    // a failure, tries again what failed.
    Outcome wait();
    // The outcome of the last save finished, without waiting; none before the first, so
    // that a store known to be read-only is not taken for saving yet.
    std::optional<Outcome> lastOutcome();

private:
    using Handed = std::unordered_map<std::string, std::optional<SettingValue>>;

    void run();
    // Moves what was handed over into saved_ and unsaved_ and returns its keys; `served` is
    // then the count of hand-overs that a save of them serves.
    SettingKeys take(std::uint64_t& served);

    SettingsBackend& backend_;
    SettingsMap saved_;    // the writer thread's: the values as the backend has them
    SettingKeys unsaved_;  // the writer thread's: keys changed since the last good save
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    Handed handed_;                         // under mutex_
    std::uint64_t asked_ = 0, served_ = 0;  // under mutex_
    std::optional<std::string> outcome_;    // under mutex_
    bool failureTold_ = false;              // under mutex_: wait() has returned the last failure
    bool stopping_ = false;                 // under mutex_
    std::thread thread_;
};

}  // namespace engine
