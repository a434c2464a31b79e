/*
 * Loads the current snapshot or else its backup, and saves by writing a temporary file and
 * shifting the files along by renames. currentIsGood_ ties the two together: load and save set it,
 * and save consults it before touching the backup. Load should therefore come first, or an
 * existing good file is replaced without being kept.
 */
#include "engine/settings/snapshot_backend.hpp"

#include <utility>

#include "engine/settings/snapshot_format.hpp"

namespace engine {

SnapshotBackend::SnapshotBackend(std::filesystem::path folder, std::unique_ptr<SnapshotFiles> files)
    : folder_(std::move(folder)),
      current_(folder_ / "prefs.dat"),
      backup_(folder_ / "prefs.dat.bak"),
      pending_(folder_ / "prefs.dat.tmp"),
      files_(std::move(files)) {}

LoadedSettings SnapshotBackend::load() {
    auto read = [this](const std::filesystem::path& file) -> std::optional<SettingsMap> {
        auto bytes = files_->read(file);
        return bytes ? decodeSnapshot(*bytes) : std::nullopt;
    };
    if (auto values = read(current_)) {
        currentIsGood_ = true;
        return {std::move(*values), std::nullopt};
    }
    const bool hadCurrent = files_->exists(current_);
    const std::string lost = current_.string() + (hadCurrent ? " is damaged" : " is missing");
    if (auto values = read(backup_)) return {std::move(*values), lost + "; using the backup"};
    // Neither file exists, so there is nothing lost to report.
    if (!hadCurrent && !files_->exists(backup_)) return {};  // a new store
    return {{}, lost + " and has no good backup; starting empty"};
}

// Every value is written at once, so there is no later point to take late changes in at.
std::optional<std::string> SnapshotBackend::save(const SettingsMap& values, const SettingKeys&,
                                                 const LateChanges&) {
    std::string error;
    if (!files_->writeSynced(pending_, encodeSnapshot(values), error)) return error;
    if (currentIsGood_) {
        if (!files_->rename(current_, backup_, error)) return error;
        // Cleared before the second rename: if that fails, the next save must not try to move a
        // current file that is gone.
        currentIsGood_ = false;
    }
    if (!files_->rename(pending_, current_, error)) return error;
    // The new file is in place even if the folder sync below fails.
    currentIsGood_ = true;
    if (!files_->syncFolder(folder_, error)) return error;
    return std::nullopt;
}

}  // namespace engine
