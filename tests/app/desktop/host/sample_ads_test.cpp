/*
 * Sends both kinds of sample ad through the development host and follows each to its picture.
 * sendNativeAd() queues a record, a zero-length update posts it, and the test parses its JSON and
 * fetches the picture's address with a WebClient. Both rounds share one host and one world, so
 * take() must empty the queue for the count of one to hold the second time.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/desktop/host/dev_host.hpp"
#include "engine/resources/resources.hpp"
#include "engine/web/web_client.hpp"
#include "support/test_world.hpp"

namespace {

// The game's content, for the pictures the development host serves.
engine::WorldOptions withContent() {
    std::vector<std::string> errors;
    engine::WorldOptions options;
    options.resources = engine::Resources::loadFolder(GAME_CONTENT, errors);
    return options;
}

// The development host's sample ads are records the game reads, with pictures it can fetch.
TEST(SampleAds, EachKeyPostsARecordWhosePictureIsServedOnLoopback) {
    support::TestWorld world(withContent());
    desktop::DevHost host({.language = "zh-CN"});
    for (bool icon : {false, true}) {
        SCOPED_TRACE(icon ? "icon" : "card");
        host.sendNativeAd(world, icon);
        host.update(world, 0);
        auto calls = world.hostCalls().take();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].object, "ClientIdeMessage");
        EXPECT_EQ(calls[0].method, icon ? "callIconNaviteData" : "callNaviteData");
        // A missing argument becomes an empty text, which the parser rejects with an exception, so
        // the test fails instead of reading an empty record.
        auto record = nlohmann::json::parse(calls[0].argument.value_or(""));
        EXPECT_EQ(record["code"], 200);
        const auto& ad = record["adList"][0];
        EXPECT_EQ(ad["clickBtnTxt"], "安装");
        // The icon ad holds its address as a plain string, the card ad as the first entry of a
        // list.
        std::string url = icon ? ad["icon"] : ad["imgUrlList"][0];
        // Checked before the fetch, so the test never asks another machine for a picture.
        ASSERT_TRUE(url.starts_with("http://127.0.0.1:")) << url;

        engine::WebClient web;
        engine::WebResult got;
        bool done = false;
        // The callback writes to locals of this round, which is why the request has to be finished
        // before the round ends.
        web.get(url, {.decodePicture = true}, [&](const engine::WebResult& r) {
            got = r;
            done = true;
        });
        ASSERT_TRUE(web.waitIdle(std::chrono::seconds(10)));
        web.pump();
        // `done` tells a delivered result from the untouched default one.
        ASSERT_TRUE(done);
        EXPECT_TRUE(got.ok) << got.error;
        EXPECT_TRUE(got.picture.has_value());
    }
}

}  // namespace
