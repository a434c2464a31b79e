#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine::webtest {

// Holds server handlers back until the test lets them go (or a generous bound passes, so a
// failing test cannot hang the suite).
class Gate {
public:
    void open() {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        opened_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// An HTTP server on 127.0.0.1 and a free port, running on its own threads:
//   /files/<name>   what serve() put there
//   /gated          kGatedSize bytes with a Content-Length; the second half waits for the gate
//   /chunked        kChunkedSize bytes with no Content-Length
//   /stall          answers only once the gate opens
//   /to-file        redirects to a file:// URL
//   any other path  what answer() put there, else 404
// Every request's target (path and query, as sent) is kept, in order.
class LoopbackServer {
public:
    static constexpr std::size_t kGatedSize = 4 << 20;
    static constexpr std::size_t kChunkedSize = 100'000;

    LoopbackServer() {
        for (std::size_t i = 0; i < kGatedSize; ++i) gatedBody_.push_back(static_cast<char>(i * 7));
        server_.Get("/files/(.*)",
                    [this](const httplib::Request& request, httplib::Response& response) {
                        std::lock_guard lock(mutex_);
                        auto found = files_.find(request.matches[1]);
                        if (found == files_.end()) {
                            response.status = 404;
                            return;
                        }
                        response.set_content(found->second, "application/octet-stream");
                    });
        server_.Get("/gated", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(
                gatedBody_.size(), "application/octet-stream",
                [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                    constexpr std::size_t kHalf = kGatedSize / 2, kChunk = 64 << 10;
                    if (offset == kHalf) gate.wait();
                    std::size_t end = offset < kHalf ? kHalf : kGatedSize;
                    std::size_t count = std::min({length, kChunk, end - offset});
                    return sink.write(gatedBody_.data() + offset, count);
                });
        });
        server_.Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider(
                "text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                    if (offset < kChunkedSize)
                        return sink.write(std::string(1000, 'x').data(), 1000);
                    sink.done();
                    return true;
                });
        });
        server_.Get("/stall", [this](const httplib::Request&, httplib::Response& response) {
            gate.wait();
            response.set_content("late", "text/plain");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
            response.set_redirect("file:///etc/passwd");
        });
        server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            auto found = answers_.find(request.path);
            if (found == answers_.end()) {
                response.status = 404;
                return;
            }
            response.status = found->second.first;
            response.set_content(found->second.second, "text/plain");
        });
        server_.set_pre_routing_handler(
            [this](const httplib::Request& request, httplib::Response&) {
                std::lock_guard lock(mutex_);
                requests_.push_back(request.target);
                return httplib::Server::HandlerResponse::Unhandled;
            });
        port_ = server_.bind_to_any_port("127.0.0.1");
        // Bound already, so connections queue in the kernel even before the loop starts.
        thread_ = std::thread([this] {
            server_.listen_after_bind();
            loopEnded_.set_value();
        });
    }

    ~LoopbackServer() {
        gate.open();
        // stop() does nothing until the loop is running, which a quick test may not wait for.
        std::future<void> loopEnded = loopEnded_.get_future();
        do {
            server_.stop();
        } while (loopEnded.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready);
        thread_.join();
    }

    void serve(const std::string& name, std::string body) {
        std::lock_guard lock(mutex_);
        files_[name] = std::move(body);
    }

    // Answers GET `path` with `status` and `body`.
    void answer(const std::string& path, int status, std::string body = "") {
        std::lock_guard lock(mutex_);
        answers_[path] = {status, std::move(body)};
    }

    std::vector<std::string> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    int port() const { return port_; }  // -1 if binding failed
    const std::string& gatedBody() const { return gatedBody_; }

    Gate gate;

private:
    httplib::Server server_;
    int port_ = -1;
    std::promise<void> loopEnded_;
    std::thread thread_;
    std::string gatedBody_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> files_;
    std::map<std::string, std::pair<int, std::string>> answers_;
    std::vector<std::string> requests_;
};

}  // namespace engine::webtest
