/*
 * Implements the snapshot file operations directly on POSIX calls. Each operation opens its own
 * descriptor, held by a small owner that closes it on return, and keeps no state between calls.
 * Failures that carry a message go through fail, which turns errno into text and gives back the
 * false to return.
 */
#include "engine/settings/snapshot_files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace engine {
namespace {

// Closes on every path out; a failed close of a written file is a failed write.
class FileDescriptor {
public:
    // A negative fd from a failed open is accepted; the destructor then has nothing to close.
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // The member becomes -1 before the result is known, so the destructor cannot close the same
    // number again after it may have been given to another file.
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

class SystemSnapshotFiles final : public SnapshotFiles {
public:
    bool exists(const std::filesystem::path& file) override {
        std::error_code ignored;
        // A lookup that fails with an error counts as not existing.
        return std::filesystem::exists(file, ignored);
    }

    std::optional<std::string> read(const std::filesystem::path& file) override {
        FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0) return std::nullopt;
        std::string bytes;
        char buffer[16384];
        for (;;) {
            ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
            if (n == 0) return bytes;
            // An interrupted read is tried again; another error drops what was read so far, so a
            // caller never gets part of a file as if it were whole.
            if (n < 0 && errno != EINTR) return std::nullopt;
            if (n > 0) bytes.append(buffer, static_cast<std::size_t>(n));
        }
    }

    bool writeSynced(const std::filesystem::path& file, std::string_view bytes,
                     std::string& error) override {
        FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0) return fail(error, "cannot create", file);
        while (!bytes.empty()) {
            ssize_t n = ::write(fd.get(), bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) return fail(error, "cannot write", file);
            // A write may take fewer bytes than asked: if 4096 of 10000 go out, the next round
            // offers the remaining 5904.
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        // The sync needs the descriptor still open, and the explicit close after it lets a close
        // error be reported, which the destructor would swallow.
        if (::fsync(fd.get()) != 0) return fail(error, "cannot sync", file);
        if (!fd.close()) return fail(error, "cannot close", file);
        return true;
    }

    bool syncFile(const std::filesystem::path& file, std::string& error) override {
        FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0) return fail(error, "cannot sync", file);
        return true;
    }

    bool rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override {
        // Replaces an existing target in one step, so a reader sees either the old file or the new
        // one.
        if (std::rename(from.c_str(), to.c_str()) == 0) return true;
        return fail(error, "cannot rename " + from.string() + " to", to);
    }

    bool syncFolder(const std::filesystem::path& folder, std::string& error) override {
        FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (fd.get() < 0 || ::fsync(fd.get()) != 0) return fail(error, "cannot sync", folder);
        return true;
    }

private:
    // Call it straight after the failing call, as the reason is read from errno. In a return
    // statement it runs before the descriptor's destructor, whose close could change errno.
    static bool fail(std::string& error, std::string_view what, const std::filesystem::path& file) {
        error = std::string(what) + " " + file.string() + ": " + std::strerror(errno);
        return false;
    }
};

}  // namespace

std::unique_ptr<SnapshotFiles> systemSnapshotFiles() {
    return std::make_unique<SystemSnapshotFiles>();
}

}  // namespace engine
