#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/web/curl_library.hpp"
#include "engine/web/web_request.hpp"

namespace engine {

// Internal to engine/web: the public header keeps it (and curl) out of sight.
// Runs GET transfers on one thread with libcurl's multi interface and keeps what they produce
// until the owner collects it; it never calls back into the owner.
class TransferWorker {
public:
    struct Updates {
        std::unordered_map<WebRequestId, float> progress;  // latest value per request
        std::vector<std::pair<WebRequestId, WebResult>> finished;
    };

    explicit TransferWorker(const CurlLibrary& curl);
    ~TransferWorker();
    TransferWorker(const TransferWorker&) = delete;
    TransferWorker& operator=(const TransferWorker&) = delete;

    // The URL must already be known to be http or https.
    void start(WebRequestId id, std::string url, WebRequestOptions options);
    // Forgets the request; a result it may still produce is dropped.
    void cancel(WebRequestId id);
    Updates takeUpdates();
    // True once every started, uncancelled request has finished, false if the bound ran out.
    bool waitIdle(std::chrono::milliseconds bound);

private:
    struct Request {
        WebRequestId id;
        std::string url;
        WebRequestOptions options;
    };
    struct Transfer;

    void run();
    void postProgress(WebRequestId id, float progress);
    void postFinished(WebRequestId id, WebResult result);

    const CurlLibrary& curl_;
    CURLM* multi_;
    std::mutex mutex_;
    std::condition_variable idle_;
    bool stopping_ = false;
    std::vector<Request> incoming_;
    std::vector<WebRequestId> cancelled_;
    std::unordered_set<WebRequestId> inFlight_;
    Updates updates_;
    std::thread thread_;
};

}  // namespace engine
