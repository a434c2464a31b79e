#pragma once

#include <memory>
#include <string>

#include "engine/time/routine.hpp"
#include "engine/web/web_client.hpp"

namespace engine {

// Waits inside a routine for a GET to finish:
//   WebResult result = co_await webGet(world().web(), url);
// The request is cancelled if the routine ends first.
class WebAwaiter {
public:
    WebAwaiter(WebClient& client, std::string url, WebRequestOptions options);
    ~WebAwaiter();
    WebAwaiter(const WebAwaiter&) = delete;
    WebAwaiter& operator=(const WebAwaiter&) = delete;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Frame frame);
    WebResult await_resume() { return std::move(state_->result); }

private:
    struct State {
        bool done = false;
        WebResult result;
    };
    WebClient& client_;
    std::string url_;
    WebRequestOptions options_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    WebRequestId id_ = 0;
};

inline WebAwaiter webGet(WebClient& client, std::string url, WebRequestOptions options = {}) {
    return {client, std::move(url), options};
}

}  // namespace engine
