/*
 * Accepts GET requests, remembers their callbacks and answers them from pump(). get() issues an
 * id, checks the URL and either stores a ready-made failure in rejected_ or passes the request to
 * the worker; pump() gathers both kinds and dispatches them alike. pending_ records what callers
 * still expect: cancelling or delivering removes the entry, and updates for an id no longer there
 * are ignored.
 */
#include "engine/web/web_client.hpp"

#include <memory>

#include "engine/web/transfer_worker.hpp"

namespace engine {

namespace {

// Empty when the URL may be fetched, otherwise why not.
std::string checkUrl(const CurlLibrary& curl, const std::string& url) {
    std::unique_ptr<CURLU, decltype(CurlLibrary::url_cleanup)> parsed(curl.url(), curl.url_cleanup);
    if (!parsed) return "out of memory";
    // Success is 0, so the branch runs only on failure. With no flags set curl does not guess a
    // scheme, and a text without one is refused.
    if (CURLUcode code = curl.url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0)) {
        return std::string("bad URL: ") + curl.url_strerror(code);
    }
    char* scheme = nullptr;
    if (curl.url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        return "bad URL: no scheme";
    }
    // Copied first, because the string belongs to curl and is released with curl's own free.
    std::string name = scheme;
    curl.free(scheme);
    if (name != "http" && name != "https") return "unsupported URL scheme: " + name;
    return {};
}

}  // namespace

WebClient::WebClient() = default;

WebClient::~WebClient() = default;

WebRequestId WebClient::get(std::string url, WebRequestOptions options, DoneCallback done,
                            ProgressCallback progress) {
    WebRequestId id = nextId_++;
    // Entered before the checks, so a refused request is delivered by pump() like the others and
    // its callback does not run inside get().
    pending_.emplace(id, Pending{std::move(done), std::move(progress)});
    std::string whyNot;
    const CurlLibrary* curl = curlLibrary(&whyNot);
    if (!curl) {
        rejected_.emplace_back(id, WebResult{.error = "libcurl is not available: " + whyNot});
    } else if (std::string error = checkUrl(*curl, url); !error.empty()) {
        rejected_.emplace_back(id, WebResult{.error = std::move(error)});
    } else {
        // Started with the first transfer, so a client that is never used costs nothing.
        if (!worker_) worker_ = std::make_unique<TransferWorker>(*curl);
        worker_->start(id, std::move(url), options);
    }
    return id;
}

void WebClient::cancel(WebRequestId id) {
    // A refused request may still sit in rejected_; deliver() skips it once its entry is gone.
    if (pending_.erase(id) > 0 && worker_) worker_->cancel(id);
}

float WebClient::progress(WebRequestId id) const {
    if (auto found = pending_.find(id); found != pending_.end()) return found->second.progress;
    // With nextId_ at 4, ids 1 to 3 that are no longer pending give 1, while 0 and 4 give 0.
    return id != 0 && id < nextId_ ? 1.0f : 0.0f;
}

bool WebClient::busy() const {
    return !pending_.empty();
}

bool WebClient::waitIdle(std::chrono::milliseconds bound) {
    // Refused requests need no wait, as their results are ready already.
    return !worker_ || worker_->waitIdle(bound);
}

void WebClient::pump() {
    TransferWorker::Updates updates = worker_ ? worker_->takeUpdates() : TransferWorker::Updates{};
    // Emptied before the callbacks run, so a request refused inside one of them is kept for the
    // next pump().
    for (auto& rejected : std::exchange(rejected_, {}))
        updates.finished.push_back(std::move(rejected));

    for (const auto& [id, value] : updates.progress) reportProgress(id, value);
    for (const auto& [id, result] : updates.finished) {
        // Brings a transfer of unknown length to 1 before its result arrives.
        reportProgress(id, 1.0f);
        deliver(id, result);
    }
}

// Looked up afresh for every call because an earlier callback may have cancelled the request;
// callbacks are moved or copied out first so cancelling from inside one is safe.
void WebClient::reportProgress(WebRequestId id, float progress) {
    auto found = pending_.find(id);
    if (found == pending_.end() || progress <= found->second.progress) return;
    // Stored before the call, so progress() asked from inside the callback gives the new value.
    found->second.progress = progress;
    if (ProgressCallback onProgress = found->second.onProgress) onProgress(progress);
}

void WebClient::deliver(WebRequestId id, const WebResult& result) {
    auto found = pending_.find(id);
    if (found == pending_.end()) return;
    DoneCallback done = std::move(found->second.done);
    // Erased before the callback runs, which therefore sees the request as no longer pending and
    // may change pending_ freely through get() or cancel().
    pending_.erase(found);
    if (done) done(result);
}

}  // namespace engine
