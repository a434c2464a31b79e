/*
 * Saves handed-over changes on a background thread. hand() merges them into handed_ and raises
 * asked_; run() drains them through take() into saved_ and unsaved_, which the writer thread alone
 * touches, has the backend save, then publishes served_ and outcome_. The gap between asked_ and
 * served_ is the work still due.
 */
#include "engine/settings/store_writer.hpp"

#include <utility>

#include "engine/settings/settings_backend.hpp"

namespace engine {

// thread_ is declared last, so every member run() uses is built before the thread starts.
StoreWriter::StoreWriter(SettingsBackend& backend, SettingsMap saved)
    : backend_(backend), saved_(std::move(saved)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::hand(const SettingsMap& values, const SettingKeys& changed) {
    {
        std::lock_guard lock(mutex_);
        for (const std::string& key : changed) {
            auto it = values.find(key);
            handed_.insert_or_assign(
                key, it == values.end() ? std::nullopt : std::optional<SettingValue>(it->second));
        }
        ++asked_;
    }
    wake_.notify_one();
}

StoreWriter::Outcome StoreWriter::wait() {
    std::unique_lock lock(mutex_);
    // A failure is told once by the save that met it; asked again, the writer tries anew.
    if (served_ == asked_ && outcome_ && failureTold_) ++asked_;
    // The ticket bounds the wait: if asked_ is 5 now and a later hand() makes it 6, this still
    // returns once served_ reaches 5.
    const std::uint64_t ticket = asked_;
    wake_.notify_one();
    done_.wait(lock, [&] { return served_ >= ticket; });
    failureTold_ = outcome_.has_value();
    return outcome_;
}

std::optional<StoreWriter::Outcome> StoreWriter::lastOutcome() {
    std::lock_guard lock(mutex_);
    if (served_ == 0) return std::nullopt;
    return outcome_;
}

void StoreWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return served_ < asked_ || stopping_; });
        if (served_ == asked_) return;  // stopping, and nothing is left to save
        // take() locks mutex_ itself, and hand() must get through while the save runs.
        lock.unlock();

        std::uint64_t serving = 0;
        take(serving);
        std::optional<std::string> error;
        if (!unsaved_.empty())
            error = backend_.save(saved_, unsaved_, [&] { return take(serving); });
        if (!error) unsaved_.clear();

        lock.lock();
        served_ = serving;
        outcome_ = std::move(error);
        failureTold_ = false;
        done_.notify_all();
    }
}

SettingKeys StoreWriter::take(std::uint64_t& served) {
    Handed changes;
    {
        std::lock_guard lock(mutex_);
        served = asked_;
        changes = std::exchange(handed_, {});
    }
    SettingKeys keys;
    for (auto& [key, value] : changes) {
        if (value) {
            saved_.insert_or_assign(key, std::move(*value));
        } else {
            saved_.erase(key);
        }
        unsaved_.insert(key);
        keys.insert(key);
    }
    return keys;
}

}  // namespace engine
