#pragma once

#include <filesystem>
#include <memory>

#include "engine/settings/settings_backend.hpp"
#include "engine/settings/snapshot_files.hpp"

namespace engine {

// Keeps every value in one file, `prefs.dat`, replaced whole on each save: the new
// snapshot goes to a temporary file that is synced and then renamed over it, and the
// copy it replaces stays as `prefs.dat.bak` for when the current one turns out damaged.
class SnapshotBackend final : public SettingsBackend {
public:
    explicit SnapshotBackend(std::filesystem::path folder,
                             std::unique_ptr<SnapshotFiles> files = systemSnapshotFiles());

    LoadedSettings load() override;
    std::optional<std::string> save(const SettingsMap& values, const SettingKeys& changed,
                                    const LateChanges& late) override;

private:
    std::filesystem::path folder_;
    std::filesystem::path current_;
    std::filesystem::path backup_;
    std::filesystem::path pending_;
    std::unique_ptr<SnapshotFiles> files_;
    // Only a readable current file may become the backup; a damaged one is overwritten
    // so that the good backup survives.
    bool currentIsGood_ = false;
};

}  // namespace engine
