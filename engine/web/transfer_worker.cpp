/*
 * Downloads over HTTP on one background thread that drives a single curl multi handle. start() and
 * cancel() only queue work under mutex_ and wake the thread; run() swaps the queues out, sets up a
 * Transfer per request, lets curl perform, and posts progress and results into updates_ for
 * takeUpdates(). inFlight_ decides whether a result still counts: an id leaves it through cancel()
 * or postFinished(), whichever takes the lock first. The Transfer objects and their easy handles
 * are touched by the worker thread alone and need no lock.
 */
#include "engine/web/transfer_worker.hpp"

#include <algorithm>
#include <memory>

namespace engine {

namespace {

using EasyHandle = std::unique_ptr<CURL, decltype(CurlLibrary::easy_cleanup)>;

// Polling is woken by curl_multi_wakeup whenever there is work; the timeout is only a backstop.
constexpr int kPollTimeoutMs = 1000;
constexpr long kMaxRedirects = 5;

}  // namespace

struct TransferWorker::Transfer {
    TransferWorker* worker;
    WebRequestId id;
    WebRequestOptions options;
    // Must stay below worker: members are initialized in declaration order, and this initializer
    // reads the cleanup function through worker.
    EasyHandle easy{nullptr, worker->curl_.easy_cleanup};
    std::vector<std::uint8_t> bytes;
    float postedProgress = 0.0f;
    bool tooLong = false;
    char error[CURL_ERROR_SIZE] = {};

    // For a picture the smaller limit wins: with options at 8 MiB and the picture limit at 2 MiB,
    // the body may reach 2 MiB.
    std::size_t maxBytes() const {
        return options.decodePicture ? std::min(options.maxBytes, options.pictureLimits.maxBytes)
                                     : options.maxBytes;
    }

    static std::size_t onData(char* data, std::size_t size, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const std::size_t n = size * count;
        // The subtraction cannot wrap, because bytes only grows past this test and so stays within
        // maxBytes(). With a limit of 100 and 90 bytes held, a chunk of 10 is taken and one of 11
        // is refused.
        if (n > transfer.maxBytes() - transfer.bytes.size()) {
            transfer.tooLong = true;
            return 0;  // anything short of n ends the transfer
        }
        transfer.bytes.insert(transfer.bytes.end(), data, data + n);
        return n;
    }

    static int onProgress(void* self, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (total <= 0) return 0;  // unknown length: stays at 0 until done
        float fraction =
            std::clamp(static_cast<float>(now) / static_cast<float>(total), 0.0f, 1.0f);
        // curl calls this often, also when nothing has moved, so only a rise is worth taking the
        // worker's lock for.
        if (fraction > transfer.postedProgress) {
            transfer.postedProgress = fraction;
            transfer.worker->postProgress(transfer.id, fraction);
        }
        return 0;
    }

    // curl keeps the raw pointers to this object and its error buffer, so a Transfer must not move
    // once configured; run() holds it by unique_ptr for that reason.
    bool configure(const std::string& url) {
        const CurlLibrary& curl = worker->curl_;
        easy.reset(curl.easy_init());
        if (!easy) return false;
        CURL* h = easy.get();
        curl.easy_setopt(h, CURLOPT_URL, url.c_str());
        curl.easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
        // A redirect target does not pass through the URL check made before start(), so the
        // schemes are limited here too.
        curl.easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl.easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
        curl.easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
        // Bounds the whole transfer, not only the connection phase.
        curl.easy_setopt(h, CURLOPT_TIMEOUT, options.timeoutSeconds);
        // Refuses early when the server says how long; onData holds the limit when it does not.
        curl.easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes()));
        curl.easy_setopt(h, CURLOPT_NOSIGNAL, 1L);  // signals would hit an arbitrary thread
        curl.easy_setopt(h, CURLOPT_ERRORBUFFER, error);
        curl.easy_setopt(h, CURLOPT_WRITEFUNCTION, &Transfer::onData);
        curl.easy_setopt(h, CURLOPT_WRITEDATA, this);
        // Progress reporting is off by default in curl; without this onProgress would not be
        // called.
        curl.easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
        curl.easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl.easy_setopt(h, CURLOPT_XFERINFODATA, this);
        // Lets run() get from a finished easy handle back to its Transfer.
        curl.easy_setopt(h, CURLOPT_PRIVATE, this);
        return true;
    }

    WebResult finish(CURLcode code) {
        const CurlLibrary& curl = worker->curl_;
        WebResult result;
        curl.easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &result.status);
        // Moved before the outcome is known, so an HTTP error such as 404 still carries the body
        // the server sent.
        result.bytes = std::move(bytes);
        // Tested before the general failure: the short return from onData surfaces as a write
        // error, whose text would not mention the limit.
        if (tooLong || code == CURLE_FILESIZE_EXCEEDED) {
            result.bytes.clear();
            result.error = "longer than " + std::to_string(maxBytes()) + " bytes";
        } else if (code != CURLE_OK) {
            // The buffer starts zeroed, so an empty first character means curl left no detailed
            // message and the generic text for the code is used.
            result.error = error[0] ? error : curl.easy_strerror(code);
        } else if (result.status < 200 || result.status >= 300) {
            result.error = "HTTP " + std::to_string(result.status);
        } else if (options.decodePicture) {
            std::string whyNot;
            result.picture = decodePicture(result.bytes, options.pictureLimits, &whyNot);
            if (result.picture) {
                result.ok = true;
            } else {
                result.error = "undecodable picture: " + whyNot;
            }
        } else {
            result.ok = true;
        }
        return result;
    }
};

TransferWorker::TransferWorker(const CurlLibrary& curl) : curl_(curl) {
    curl_.global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_.multi_init();
    // Started last, since run() uses multi_ at once.
    thread_ = std::thread([this] { run(); });
}

TransferWorker::~TransferWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Without the wakeup the join could wait out the rest of a poll.
    curl_.multi_wakeup(multi_);
    // run() detaches and frees its easy handles before it returns, so the multi handle may only be
    // cleaned up after the join.
    thread_.join();
    curl_.multi_cleanup(multi_);
    curl_.global_cleanup();
}

void TransferWorker::start(WebRequestId id, std::string url, WebRequestOptions options) {
    {
        std::lock_guard lock(mutex_);
        // Registered under the same lock that publishes the request; otherwise a quick finish
        // could find the id absent and be dropped as cancelled.
        inFlight_.insert(id);
        incoming_.push_back({id, std::move(url), options});
    }
    curl_.multi_wakeup(multi_);
}

void TransferWorker::cancel(WebRequestId id) {
    {
        std::lock_guard lock(mutex_);
        // An id that has already finished is left alone, and its result stays in updates_ for the
        // owner to ignore.
        if (inFlight_.erase(id) == 0) return;
        cancelled_.push_back(id);
    }
    // Cancelling the last request also makes the worker idle.
    idle_.notify_all();
    curl_.multi_wakeup(multi_);
}

TransferWorker::Updates TransferWorker::takeUpdates() {
    std::lock_guard lock(mutex_);
    return std::exchange(updates_, {});
}

bool TransferWorker::waitIdle(std::chrono::milliseconds bound) {
    std::unique_lock lock(mutex_);
    // Idle means nothing is left to transfer; results may still be waiting in updates_.
    return idle_.wait_for(lock, bound, [this] { return inFlight_.empty(); });
}

void TransferWorker::postProgress(WebRequestId id, float progress) {
    std::lock_guard lock(mutex_);
    // Overwrites the earlier value: 0.2 and then 0.5 between two collections leaves only 0.5.
    if (inFlight_.contains(id)) updates_.progress[id] = progress;
}

void TransferWorker::postFinished(WebRequestId id, WebResult result) {
    {
        std::lock_guard lock(mutex_);
        if (inFlight_.erase(id) == 0) return;  // cancelled meanwhile
        updates_.finished.emplace_back(id, std::move(result));
    }
    idle_.notify_all();
}

void TransferWorker::run() {
    std::unordered_map<WebRequestId, std::unique_ptr<Transfer>> active;
    auto drop = [&](WebRequestId id) {
        auto found = active.find(id);
        if (found == active.end()) return;
        // The handle must leave the multi before the erase, which destroys the Transfer and with
        // it the easy handle.
        curl_.multi_remove_handle(multi_, found->second->easy.get());
        active.erase(found);
    };

    for (;;) {
        std::vector<Request> requests;
        std::vector<WebRequestId> cancelled;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            requests.swap(incoming_);
            cancelled.swap(cancelled_);
        }

        for (Request& request : requests) {
            std::unique_ptr<Transfer> transfer(new Transfer{this, request.id, request.options});
            if (!transfer->configure(request.url) ||
                curl_.multi_add_handle(multi_, transfer->easy.get()) != CURLM_OK) {
                postFinished(request.id, {.error = "could not start the transfer"});
                continue;
            }
            active.emplace(request.id, std::move(transfer));
        }
        // Done after the additions: a request started and cancelled between two turns is in both
        // lists, and dropping first would miss it and let it run on.
        for (WebRequestId id : cancelled) drop(id);

        int running = 0;
        curl_.multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_.multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_.easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Decoding a picture happens here, on this thread, so the main thread never pays.
            postFinished(transfer->id, transfer->finish(message->data.result));
            // Comes last because removing the handle invalidates message, and the erase frees
            // transfer; the id is passed by value and outlives both.
            drop(transfer->id);
        }
        // A wakeup sent since the queues were swapped is not lost: curl makes the next poll return
        // at once.
        curl_.multi_poll(multi_, nullptr, 0, kPollTimeoutMs, nullptr);
    }

    // Unfinished transfers are detached here, before active goes out of scope and frees their easy
    // handles.
    for (auto& [id, transfer] : active) curl_.multi_remove_handle(multi_, transfer->easy.get());
}

}  // namespace engine
