/*
 * Checks that FrameCache makes a value once per key and drops it after too many frames without
 * use.
 */
#include "app/desktop/render/frame_cache.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(FrameCache, MakesOnceAndDropsWhatGoesUnused) {
    desktop::FrameCache<std::string, std::unique_ptr<int>> cache(2);
    int made = 0;
    auto get = [&](const std::string& key) {
        // The maker runs only on a miss, so the number returned tells which making the value came
        // from.
        return *cache.get(key, [&] { return std::make_unique<int>(++made); });
    };
    EXPECT_EQ(get("kept"), 1);
    EXPECT_EQ(get("dropped"), 2);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(get("kept"), 1);  // used every frame: made once
        cache.endFrame();
    }
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(get("dropped"), 3);  // made again
    EXPECT_EQ(get("kept"), 1);

    // The limit counts endFrame() calls since the last use: two keep an entry, the third drops it.
    cache.endFrame();
    cache.endFrame();
    EXPECT_EQ(cache.size(), 2u);  // two idle frames are allowed
    cache.endFrame();
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
