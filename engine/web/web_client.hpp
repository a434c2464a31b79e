#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/web/web_request.hpp"

namespace engine {

class TransferWorker;

// GET requests over http(s). Transfers run on a worker thread; their progress and results are
// handed to the callbacks only inside pump(), on the thread that calls it.
class WebClient {
public:
    using DoneCallback = std::function<void(const WebResult&)>;
    using ProgressCallback = std::function<void(float)>;

    WebClient();
    ~WebClient();  // cancels whatever is in flight; no callback runs afterwards
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    // Anything but an http or https URL fails without touching the network.
    WebRequestId get(std::string url, WebRequestOptions options, DoneCallback done,
                     ProgressCallback progress = {});
    // Its callbacks never run afterwards, even if its result is already waiting.
    void cancel(WebRequestId id);
    // 0..1 as last pumped (0 while the length is unknown); 1 once the request is no longer
    // pending; 0 for an id never issued.
    float progress(WebRequestId id) const;
    // Any request not yet delivered or cancelled.
    bool busy() const;
    // Delivers progress (only rising values) and then results. Callbacks may call get() and
    // cancel().
    void pump();
    // Blocks at most `bound` until every pending request is ready to deliver; false on timeout.
    bool waitIdle(std::chrono::milliseconds bound);

private:
    struct Pending {
        DoneCallback done;
        ProgressCallback onProgress;
        float progress = 0.0f;
    };

    void reportProgress(WebRequestId id, float progress);
    void deliver(WebRequestId id, const WebResult& result);

    std::unique_ptr<TransferWorker> worker_;  // made by the first transfer
    WebRequestId nextId_ = 1;
    std::unordered_map<WebRequestId, Pending> pending_;
    std::vector<std::pair<WebRequestId, WebResult>> rejected_;  // failed before reaching the worker
};

}  // namespace engine
