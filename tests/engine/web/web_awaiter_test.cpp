/*
 * Checks that a routine can await a web request and is resumed with its result during a later
 * frame, and that destroying the routine's owner cancels the request. A loopback server supplies
 * the answers, and the test itself ticks the world, so frames pass only when it says so.
 */
#include <gtest/gtest.h>

#include "engine/web/web_awaiter.hpp"
#include "loopback_server.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

class Fetcher : public Component {};

// Ticks until `done`, letting the worker finish between frames; bounded.
template <class Done>
bool tickUntil(support::WorldView world, Done done) {
    // The bound is 600 frames, and done() is asked once more after the last.
    for (int i = 0; i < 600 && !done(); ++i) {
        world.web().waitIdle(std::chrono::seconds(5));
        world.tick(1.0 / 60);
    }
    return done();
}

TEST(WebAwaiter, ARoutineResumesWithTheResultOnALaterFrame) {
    webtest::LoopbackServer server;
    server.serve("hello", "hello there");
    support::TestWorld world;
    auto* fetcher = world.createObject("fetcher")->addComponent<Fetcher>();
    std::optional<WebResult> got;
    std::uint64_t startFrame = world.time().frameCount();
    std::uint64_t resumeFrame = 0;
    // The lambda captures nothing and takes all it needs as parameters. These are kept in the
    // coroutine's frame, whereas the lambda object is gone once this statement ends. The two
    // references point to locals of the test.
    fetcher->startRoutine([](support::WorldView w, std::string url, std::optional<WebResult>& out,
                             std::uint64_t& frame) -> Routine {
        WebResult result = co_await webGet(w.web(), url);
        frame = w.time().frameCount();
        out = std::move(result);
    }(world, server.url("/files/hello"), got, resumeFrame));
    ASSERT_TRUE(tickUntil(world, [&] { return got.has_value(); }));
    EXPECT_TRUE(got->ok);
    EXPECT_EQ(std::string(got->bytes.begin(), got->bytes.end()), "hello there");
    EXPECT_GT(resumeFrame, startFrame);
}

TEST(WebAwaiter, EndingTheRoutineCancelsTheRequest) {
    webtest::LoopbackServer server;
    support::TestWorld world;
    GameObject* object = world.createObject("fetcher");
    bool resumed = false;
    object->addComponent<Fetcher>()->startRoutine(
        [](support::WorldView w, std::string url, bool& flag) -> Routine {
            co_await webGet(w.web(), url);
            flag = true;
        }(world, server.url("/stall"), resumed));
    // No tick has run yet, so the routine must have reached its co_await within startRoutine.
    EXPECT_TRUE(world.web().busy());
    world.destroy(object);
    world.tick(1.0 / 60);
    EXPECT_FALSE(world.web().busy());
    // Lets the server answer after all, to show that a late reply does not resume the routine.
    server.gate.open();
    world.tick(1.0 / 60);
    EXPECT_FALSE(resumed);
}

}  // namespace
