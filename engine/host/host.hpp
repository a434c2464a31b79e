#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The host application that embeds the game. The game calls the host method
// named like the message, with one text.
class HostInterface {
public:
    virtual ~HostInterface() = default;
    virtual void call(std::string_view method, std::string_view argument) = 0;
    // The platform's open-URL operation (store pages, links); a host that
    // cannot open links ignores it.
    virtual void openURL(std::string_view) {}
    // The platform's quit operation: the player leaves the app. A host that
    // cannot end its app ignores it.
    virtual void quit() {}
};

// A host that hears nothing: the game runs alone.
class NullHost final : public HostInterface {
public:
    void call(std::string_view, std::string_view) override {}
};

// A call from the host into the game: a named method on a named scene object,
// with one text or none.
struct HostCall {
    std::string object;
    std::string method;
    std::optional<std::string> argument;
};

// Host calls wait here until the next frame starts, so none interleaves with
// game code. Posting is safe from any thread. The queue is bounded, so a host
// that calls faster than the game runs cannot grow the process without end.
class HostCallQueue {
public:
    struct Limits {
        std::size_t calls = 1024;
        std::size_t bytes = 4u << 20;  // object, method and argument texts together
    };
    HostCallQueue() = default;
    explicit HostCallQueue(Limits limits) : limits_(limits) {}

    // False, and the call dropped, when it would pass a limit.
    bool post(HostCall call);
    std::vector<HostCall> take();
    bool empty() const;
    // Calls refused since the last look, counted again from 0.
    std::size_t takeRefused();

private:
    mutable std::mutex mutex_;
    Limits limits_;
    std::deque<HostCall> calls_;
    std::size_t bytes_ = 0;
    std::size_t refused_ = 0;
};

}  // namespace engine
