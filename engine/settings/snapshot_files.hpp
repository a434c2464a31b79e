#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file operations a snapshot save is made of (and an SQLite store's making, which is
// one), behind a seam so a test can fail each one in turn. Failures return false and leave the
// reason in `error`.
class SnapshotFiles {
public:
    virtual ~SnapshotFiles() = default;

    virtual bool exists(const std::filesystem::path& file) = 0;
    // Nothing if the file is missing or cannot be read.
    virtual std::optional<std::string> read(const std::filesystem::path& file) = 0;
    // Creates or truncates `file`, writes `bytes` and fsyncs it.
    virtual bool writeSynced(const std::filesystem::path& file, std::string_view bytes,
                             std::string& error) = 0;
    // Fsyncs a file written by other means.
    virtual bool syncFile(const std::filesystem::path& file, std::string& error) = 0;
    virtual bool rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::string& error) = 0;
    // Fsyncs the folder, so the renames in it survive a power loss.
    virtual bool syncFolder(const std::filesystem::path& folder, std::string& error) = 0;
};

// The real file system, through POSIX calls.
std::unique_ptr<SnapshotFiles> systemSnapshotFiles();

}  // namespace engine
