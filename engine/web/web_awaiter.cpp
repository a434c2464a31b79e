/*
 * Turns a callback-based GET into a coroutine wait: the done callback fills a shared state, and
 * the routine's wait condition polls its flag.
 */
#include "engine/web/web_awaiter.hpp"

namespace engine {

WebAwaiter::WebAwaiter(WebClient& client, std::string url, WebRequestOptions options)
    : client_(client), url_(std::move(url)), options_(options) {}

WebAwaiter::~WebAwaiter() {
    // An id of 0 means the awaiter was never suspended and has nothing to cancel.
    if (id_ && !state_->done) client_.cancel(id_);
}

void WebAwaiter::await_suspend(Routine::Frame frame) {
    // The lambdas hold the state itself rather than this, so neither depends on the awaiter
    // staying alive.
    auto state = state_;
    id_ = client_.get(url_, options_, [state](const WebResult& result) {
        state->result = result;
        state->done = true;
    });
    frame.promise().wait = {RoutineWait::Kind::Condition, TimeStream::Real, 0,
                            [state] { return state->done; }};
}

}  // namespace engine
