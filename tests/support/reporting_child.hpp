#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace support {

// A child process that reports fixed-size records on a pipe, for tests that kill it at
// moments of their choosing. Each record is small enough to cross the pipe in one write.
template <class Report>
class ReportingChild {
public:
    static constexpr int kReportTimeoutMs = 10000;

    // Runs `body` in a child, with the pipe's write end; it must end the child itself.
    explicit ReportingChild(const std::function<void(int out)>& body) {
        int ends[2] = {-1, -1};
        if (pipe(ends) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(ends[0]);
            body(ends[1]);
            _exit(3);
        }
        close(ends[1]);
        in_ = ends[0];
    }
    ~ReportingChild() {
        if (pid_ > 0 && !reaped_) kill();
        if (in_ >= 0) close(in_);
    }
    ReportingChild(const ReportingChild&) = delete;
    ReportingChild& operator=(const ReportingChild&) = delete;

    bool started() const { return pid_ > 0 && in_ >= 0; }

    // The child's side: one record, or the child ends.
    static void send(int out, const Report& report) {
        if (write(out, &report, sizeof report) != sizeof report) _exit(2);
    }

    // False at the end of the stream or when the child stalls.
    bool receive(Report& report) {
        pollfd ready{in_, POLLIN, 0};
        if (poll(&ready, 1, kReportTimeoutMs) != 1) return false;
        return read(in_, &report, sizeof report) == sizeof report;
    }

    // Kills the child and waits for it; true when it died of the kill, not on its own.
    bool kill() {
        ::kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        return WIFSIGNALED(status);
    }

private:
    pid_t pid_ = -1;
    int in_ = -1;
    bool reaped_ = false;
};

}  // namespace support
