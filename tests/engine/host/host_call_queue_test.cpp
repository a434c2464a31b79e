/*
 * Fills a queue past its call and byte limits, alone and inside a world, and checks that refusals
 * are counted apart from the calls kept.
 */
#include <gtest/gtest.h>

#include "support/test_world.hpp"

namespace engine {
namespace {

TEST(HostCallQueue, RefusesPastEitherLimitUntilTheNextTake) {
    HostCallQueue queue({.calls = 3, .bytes = 20});
    EXPECT_TRUE(queue.post({"a", "b", std::string(8, 'x')}));   // 10 bytes
    EXPECT_FALSE(queue.post({"a", "b", std::string(9, 'x')}));  // would make 21
    EXPECT_TRUE(queue.post({"a", "b", std::string(8, 'x')}));
    // A third call is within the call limit, but 20 bytes are held and the two names add 2.
    EXPECT_FALSE(queue.post({"a", "b", std::nullopt}));  // 22
    EXPECT_EQ(queue.take().size(), 2u);

    for (int i = 0; i < 3; ++i) EXPECT_TRUE(queue.post({"a", "b", std::nullopt}));
    EXPECT_FALSE(queue.post({"a", "b", std::nullopt}));
    // Two refusals from before the first take and one after it: take() leaves this count alone,
    // and reading it resets it.
    EXPECT_EQ(queue.takeRefused(), 3u);
    EXPECT_EQ(queue.takeRefused(), 0u);
    EXPECT_EQ(queue.take().size(), 3u);
    EXPECT_TRUE(queue.empty());
}

TEST(HostCallQueue, TheNextFrameLogsHowManyWereRefused) {
    support::TestWorld world;
    MemoryLogSink logged(world.log());
    std::size_t queued = 0;
    while (world.hostCalls().post({"Nobody", "Nothing", std::nullopt})) ++queued;
    // The post that ended the loop was the first refusal, so this is the second.
    world.hostCalls().post({"Nobody", "Nothing", std::nullopt});
    EXPECT_EQ(queued, HostCallQueue::Limits{}.calls);
    world.tick(1.0 / 60);
    EXPECT_TRUE(logged.contains("host calls refused: 2 came while the queue was full"));
}

}  // namespace
}  // namespace engine
