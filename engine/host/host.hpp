#pragma once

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
// game code. Posting is safe from any thread.
class HostCallQueue {
public:
    void post(HostCall call);
    std::vector<HostCall> take();
    bool empty() const;

private:
    mutable std::mutex mutex_;
    std::deque<HostCall> calls_;
};

}  // namespace engine
