/*
 * Exercises WebClient over real sockets against a server on the loopback address. A request is
 * started with get(), and its callbacks run only while the test thread calls pump(), so each test
 * decides when results are delivered. The fixture's helpers pump until a condition holds or a time
 * bound passes. With them the tests cover bodies, pictures, limits, failures, progress, cancelling
 * and destruction with requests pending.
 */
#include "engine/web/web_client.hpp"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/encode_picture.hpp"
#include "engine/web/loopback_server.hpp"

namespace engine {
namespace {

using namespace std::chrono_literals;
using webtest::encode;
using webtest::LoopbackServer;

// Turns a body into a string, so that it can be compared with literals and printed on failure.
std::string text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A port bound but never listened on, so connecting to it is refused, and no one else can take
// it while the test runs.
class RefusingPort {
public:
    // The zeroed address leaves the port at 0, which asks the system to pick a free one.
    // getsockname() then writes the chosen port back into the same structure. If either call
    // fails, port_ stays -1, which the test using it checks first.
    RefusingPort() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        auto* raw = reinterpret_cast<sockaddr*>(&address);
        if (::bind(socket_, raw, size) == 0 && ::getsockname(socket_, raw, &size) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    // Closing the socket gives the port back, so the object has to live as long as the test relies
    // on the refusal.
    ~RefusingPort() { ::close(socket_); }
    int port() const { return port_; }

private:
    int socket_;
    int port_ = -1;
};

class WebClientTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running against a server that has no port.
    void SetUp() override { ASSERT_GT(server.port(), 0); }

    // Pumps until the condition holds, waiting on the client in between; false past the bound.
    bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound = 10s) {
        auto deadline = std::chrono::steady_clock::now() + bound;
        for (;;) {
            // The flag is up only around pump(), so a callback can tell whether it was called from
            // inside it.
            pumping = true;
            client.pump();
            pumping = false;
            // Asked before the deadline is checked, so a condition met by the last pump still
            // counts.
            if (condition()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
            // Waits up to 5 ms on the client instead of spinning.
            client.waitIdle(5ms);
        }
    }

    // Runs one request to its end and returns its result, checking that the callback came exactly
    // once. It pumps until the whole client is idle, so it also sees out other requests the test
    // left pending. The callback writes to locals of this call.
    WebResult fetch(const std::string& url, WebRequestOptions options = {}) {
        int calls = 0;
        WebResult result;
        client.get(url, options, [&](const WebResult& r) {
            ++calls;
            result = r;
        });
        EXPECT_TRUE(pumpUntil([&] { return !client.busy(); }));
        EXPECT_EQ(calls, 1);
        return result;
    }

    LoopbackServer server;  // outlives the client, so in-flight requests end before it stops
    WebClient client;
    // Read by the progress test's callbacks; pumpUntil() sets it.
    bool pumping = false;
};

TEST_F(WebClientTest, DeliversTheBodyOfA200) {
    server.serve("hello", "hello, world");
    WebResult result = fetch(server.url("/files/hello"));
    EXPECT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.status, 200);
    EXPECT_EQ(text(result.bytes), "hello, world");
    EXPECT_TRUE(result.error.empty());
    // The picture is filled in only when decoding was asked for, so a plain fetch must leave it
    // empty.
    EXPECT_FALSE(result.picture);
}

TEST_F(WebClientTest, ConcurrentRequestsEachGetTheirOwnBody) {
    // The test server listens with a backlog of 5; more simultaneous connects would wait on
    // SYN retries.
    constexpr int kCount = 5;
    // Sized up front, so each callback fills its own slot. A slot still empty at the end means
    // that its callback did not run.
    std::vector<std::optional<std::string>> bodies(kCount);
    for (int i = 0; i < kCount; ++i) {
        std::string name = "file" + std::to_string(i);
        // Lengths and letters both differ, from 1000 times 'a' for file 0 to 5000 times 'e' for
        // file 4, so a swapped, mixed or short body shows.
        server.serve(name, std::string(1000 * (i + 1), static_cast<char>('a' + i)));
        // The index is captured by value because the loop variable changes before the callback
        // runs.
        client.get(server.url("/files/" + name), {},
                   [&bodies, i](const WebResult& r) { bodies[i] = text(r.bytes); });
    }
    ASSERT_TRUE(client.waitIdle(10s));
    // All the requests have finished by now, so a single pump must deliver every one of them.
    client.pump();
    EXPECT_FALSE(client.busy());
    for (int i = 0; i < kCount; ++i) {
        EXPECT_EQ(bodies[i], std::string(1000 * (i + 1), static_cast<char>('a' + i))) << i;
    }
}

TEST_F(WebClientTest, DecodesPicturesToRgba) {
    // 2x1: an opaque red pixel and a half-transparent blue one.
    const std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 128};
    // The same two colours without alpha. Decoding has to add 255 for each pixel, which gives the
    // bytes in opaque.
    const std::vector<std::uint8_t> rgb = {255, 0, 0, 0, 0, 255};
    const std::vector<std::uint8_t> opaque = {255, 0, 0, 255, 0, 0, 255, 255};
    struct Case {
        const char* name;
        std::string encoded;
        std::vector<std::uint8_t> expected;
        // The largest difference accepted per byte; the PNG cases use 0 and must match exactly.
        int tolerance;  // JPEG is lossy
    } cases[] = {
        {"rgba.png", encode(2, 1, 4, rgba, false), rgba, 0},
        {"rgb.png", encode(2, 1, 3, rgb, false), opaque, 0},
        {"rgb.jpg", encode(2, 1, 3, rgb, true), opaque, 48},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve(c.name, c.encoded);
        WebResult result =
            fetch(server.url(std::string("/files/") + c.name), {.decodePicture = true});
        ASSERT_TRUE(result.ok) << result.error;
        ASSERT_TRUE(result.picture);
        EXPECT_EQ(result.picture->width, 2);
        EXPECT_EQ(result.picture->height, 1);
        ASSERT_EQ(result.picture->rgba.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_NEAR(result.picture->rgba[i], c.expected[i], c.tolerance) << "byte " << i;
        }
        // Decoding does not replace the body: the encoded bytes are delivered alongside the
        // picture.
        EXPECT_EQ(text(result.bytes), c.encoded);
    }
}

TEST_F(WebClientTest, FailuresAreErrorResults) {
    RefusingPort refusing;
    ASSERT_GT(refusing.port(), 0);
    server.serve("garbage", "this is not a picture at all");
    // The status is what the server answered, or 0 if no answer came, as with a refused
    // connection, a bad URL or a timeout. The redirect to a file URL must not be followed and so
    // ends with its own 302. The garbage file arrives with a 200 and fails only when it is
    // decoded. The stalled request runs into its one-second timeout because the gate stays shut.
    struct Case {
        std::string url;
        WebRequestOptions options;
        long status;
    } cases[] = {
        {server.url("/files/missing"), {}, 404},
        {"http://127.0.0.1:" + std::to_string(refusing.port()) + "/", {}, 0},
        {"not a url", {}, 0},
        {"", {}, 0},
        {"file:///etc/passwd", {}, 0},
        {"ftp://127.0.0.1/", {}, 0},
        {server.url("/to-file"), {}, 302},
        {server.url("/files/garbage"), {.decodePicture = true}, 200},
        {server.url("/stall"), {.timeoutSeconds = 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebResult result = fetch(c.url, c.options);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.status, c.status);
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(result.picture);
        // A Unix password file normally has an entry starting with this text, so finding it would
        // mean that the file URL had been opened.
        EXPECT_EQ(text(result.bytes).find("root:"), std::string::npos) << "read a local file";
    }
}

TEST_F(WebClientTest, BodiesAndPicturesPastTheirLimitsFail) {
    const std::string picture = encode(2, 1, 3, {255, 0, 0, 0, 0, 255}, false);
    server.serve("picture.png", picture);
    server.serve("long", std::string(5000, 'x'));
    // The first body is 5000 bytes long against a limit of 4999. The chunked one announces no
    // length, so its limit can only be applied to the bytes as they arrive. The picture cases pass
    // the body limit and fail on the picture's own limits.
    struct Case {
        std::string url;
        WebRequestOptions options;
        const char* says;
    } cases[] = {
        {server.url("/files/long"), {.maxBytes = 4999}, "longer than 4999 bytes"},
        {server.url("/chunked"), {.maxBytes = 5000}, "longer than 5000 bytes"},
        {server.url("/files/picture.png"),
         {.decodePicture = true, .pictureLimits = {.maxBytes = picture.size() - 1}},
         "longer than"},
        {server.url("/files/picture.png"),
         {.decodePicture = true, .pictureLimits = {.maxWidth = 1}},
         "PNG too large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        WebResult result = fetch(c.url, c.options);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.error.find(c.says), std::string::npos) << result.error;
        // A body over its limit must not be handed out in part. A picture that fails to decode may
        // still come with its bytes.
        EXPECT_TRUE(result.bytes.empty() || c.options.decodePicture);
        EXPECT_FALSE(result.picture);
    }
    // The limit is inclusive: exactly 5000 bytes are still accepted.
    EXPECT_TRUE(fetch(server.url("/files/long"), {.maxBytes = 5000}).ok);
}

TEST_F(WebClientTest, ProgressRisesToOneOnTheMainThreadDuringPump) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<float> seen;
    bool offThreadOrOutsidePump = false;
    std::optional<WebResult> result;
    auto check = [&] {
        // The flag is sticky, so one callback on another thread or outside pump() is enough to
        // fail the check at the end.
        offThreadOrOutsidePump |= !pumping || std::this_thread::get_id() != mainThread;
    };

    WebRequestId id = client.get(
        server.url("/gated"), {},
        [&](const WebResult& r) {
            check();
            result = r;
        },
        [&](float value) {
            check();
            seen.push_back(value);
        });

    // The server holds back the second half, so this can only be a partial figure.
    ASSERT_TRUE(pumpUntil([&] { return !seen.empty(); }));
    EXPECT_GT(seen.back(), 0.0f);
    // At most 2 of the 4 MiB can have arrived while the gate is shut.
    EXPECT_LE(seen.back(), 0.5f);
    // Asking by id must agree with the last value reported to the callback.
    EXPECT_EQ(client.progress(id), seen.back());
    EXPECT_FALSE(result);

    // Everything up to here needs the gate shut; from now on the second half can flow.
    server.gate.open();
    ASSERT_TRUE(pumpUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->ok) << result->error;
    EXPECT_EQ(text(result->bytes), server.gatedBody());
    EXPECT_FALSE(offThreadOrOutsidePump);
    // With less_equal as the ordering, two equal neighbours count as unsorted, so 0.5 followed by
    // 0.5 fails just as a drop would.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end(), std::less_equal<>()))
        << "progress must strictly rise";
    EXPECT_EQ(seen.back(), 1.0f);
    // The id can still be asked about after its result was delivered.
    EXPECT_EQ(client.progress(id), 1.0f);
}

TEST_F(WebClientTest, ProgressOfUnknownLengthStaysAtZeroUntilDone) {
    std::vector<float> seen;
    std::optional<WebResult> result;
    client.get(
        server.url("/chunked"), {}, [&](const WebResult& r) { result = r; },
        [&](float value) { seen.push_back(value); });
    ASSERT_TRUE(pumpUntil([&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(result->bytes.size(), LoopbackServer::kChunkedSize);
    // Without a length there is no fraction to report, so the callback runs once, with 1, and is
    // not called with 0 before that.
    EXPECT_EQ(seen, std::vector<float>{1.0f});
}

TEST_F(WebClientTest, CancelledRequestsNeverCallBack) {
    server.serve("hello", "hello");
    // Result and progress callbacks share this counter, so a call of either kind shows.
    int calls = 0;
    auto count = [&](const WebResult&) { ++calls; };
    auto countProgress = [&](float) { ++calls; };

    // Its result is already waiting to be pumped.
    WebRequestId ready = client.get(server.url("/files/hello"), {}, count, countProgress);
    // Waiting does not deliver anything; the finished result stays queued until a pump, which is
    // what the cancel has to catch.
    ASSERT_TRUE(client.waitIdle(10s));
    client.cancel(ready);
    // Still on the wire; a cancelled request is not waited for.
    WebRequestId stalled = client.get(server.url("/stall"), {}, count, countProgress);
    client.cancel(stalled);
    // A bound of zero shows that the wait succeeds at once, although the server is still holding
    // the stalled request.
    EXPECT_TRUE(client.waitIdle(0ms));
    // Rejected without the network, so ready at once.
    client.cancel(client.get("not a url", {}, count, countProgress));
    EXPECT_FALSE(client.busy());
    // Releases the server's handler, so the pump that follows would expose a late answer to the
    // cancelled request.
    server.gate.open();
    client.pump();
    EXPECT_EQ(calls, 0);

    // Two finished requests that each cancel the other: only the first delivered may run.
    WebRequestId first = 0, second = 0;
    // Both ids are declared beforehand and captured by reference, because second gets its value
    // only after this callback has been made.
    first = client.get(server.url("/files/hello"), {}, [&](const WebResult&) {
        ++calls;
        client.cancel(second);
    });
    second = client.get(server.url("/files/hello"), {}, [&](const WebResult&) {
        ++calls;
        client.cancel(first);
    });
    // Both results must be waiting before the one pump, so that the cancel hits a result which
    // that same pump would otherwise deliver. The check accepts either order of delivery.
    ASSERT_TRUE(client.waitIdle(10s));
    client.pump();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(client.busy());
}

TEST_F(WebClientTest, DestroyingWithRequestsInFlightIsClean) {
    server.serve("hello", "hello");
    int calls = 0;
    {
        // At its destruction this client holds a finished result that was never pumped, a request
        // without an answer and one that can get no further than half its body. The gate stays
        // shut throughout the block, so the last two cannot complete.
        WebClient doomed;
        doomed.get(server.url("/files/hello"), {}, [&](const WebResult&) { ++calls; });
        ASSERT_TRUE(doomed.waitIdle(10s));
        doomed.get(server.url("/stall"), {}, [&](const WebResult&) { ++calls; });
        doomed.get(
            server.url("/gated"), {}, [&](const WebResult&) { ++calls; }, [&](float) { ++calls; });
        EXPECT_TRUE(doomed.busy());
    }
    // The destructor must drop the pending requests without running their callbacks, even for the
    // result that was ready.
    EXPECT_EQ(calls, 0);
    // The server still works for a fresh client.
    EXPECT_TRUE(fetch(server.url("/files/hello")).ok);
}

}  // namespace
}  // namespace engine
