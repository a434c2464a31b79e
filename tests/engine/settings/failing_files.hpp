/*
 * Wraps the system's snapshot files and makes one chosen operation fail, so that a save can be
 * interrupted at a given step. Writes, syncs and renames share one counter, which picks the
 * failing call; exists and read pass straight through and are not counted.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/snapshot_files.hpp"

namespace engine {

// The real file system, except that the operation numbered `failAt` fails; a failing
// write leaves half its bytes behind, as a crash mid-write would.
class FailingFiles final : public SnapshotFiles {
public:
    explicit FailingFiles(int failAt) : failAt_(failAt) {}

    bool exists(const std::filesystem::path& file) override { return real_->exists(file); }
    std::optional<std::string> read(const std::filesystem::path& file) override {
        return real_->read(file);
    }
    bool writeSynced(const std::filesystem::path& file, std::string_view bytes,
                     std::string& error) override {
        if (!failsNow(error)) return real_->writeSynced(file, bytes, error);
        // Ten bytes leave the first five in the file, and the caller is told of failure even if
        // this shorter write succeeds.
        real_->writeSynced(file, bytes.substr(0, bytes.size() / 2), error);
        return false;
    }
    bool syncFile(const std::filesystem::path& file, std::string& error) override {
        // On the injected failure the real call is skipped, so nothing is synced.
        return !failsNow(error) && real_->syncFile(file, error);
    }
    bool rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
        return !failsNow(error) && real_->rename(from, to, error);
    }
    bool syncFolder(const std::filesystem::path& folder, std::string& error) override {
        return !failsNow(error) && real_->syncFolder(folder, error);
    }

private:
    bool failsNow(std::string& error) {
        // Counts from zero: with failAt 2 the third counted call fails, and those after it work
        // again.
        if (calls_++ != failAt_) return false;
        error = "injected failure";
        return true;
    }

    std::unique_ptr<SnapshotFiles> real_ = systemSnapshotFiles();
    int failAt_;
    int calls_ = 0;
};

}  // namespace engine
