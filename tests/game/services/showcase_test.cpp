/*
 * Plays one walk through the showcase content: the loader scene shows an ad, its close button
 * leads to the exit page, and the promotion there opens a link before the back key quits. A
 * loopback server hands out both pictures, and a recording host collects what the game asks of the
 * platform. The pictures come over web requests, so the test ticks frames until they are there.
 */
#include <gtest/gtest.h>

#include "engine/content/tree_builder.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"
#include "game/services/image_loader.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::HostRecorder;
using Texts = std::vector<std::string>;

// The showcase's loader and exit page, as a player meets them with a document given.
TEST(Showcase, TheAdThenTheExitPageWithItsPromotion) {
    engine::registerUiComponents();
    game::registerComponents();
    engine::webtest::LoopbackServer server;
    server.serve("ad.png", services_test::png(64, 36));
    server.serve("exit.png", services_test::png(300, 160));

    std::vector<std::string> errors;
    auto resources = engine::Resources::loadFolder(
        std::string(GAME_CONTENT) + "/../tests/game/services/showcase", errors);
    support::TestWorld world({.resources = resources});
    // Load errors and validation errors share one list, so the assertion stops on either kind and
    // prints the first.
    auto invalid = engine::validateContent(world);
    errors.insert(errors.end(), invalid.begin(), invalid.end());
    ASSERT_TRUE(errors.empty()) << errors.front();
    HostRecorder host;
    world.setHost(&host);
    world.createObject("gameConfigs")
        ->addComponent<game::LocalGameConfigs>()
        ->xmlparseNSetData(
            R"(<gameconfigs><exitpopupimg linkto="market://details?id=com.maker.racer" img=")" +
            server.url("/files/exit.png") + R"("/></gameconfigs>)");
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            world.web().waitIdle(std::chrono::milliseconds(5));
            world.tick(1.0 / 60);
        }
    };
    frames(2);
    ASSERT_EQ(world.activeScene().name(), "Loader");
    world.find("ImageLoader")
        ->sendMessage("loadImageForMenuAd", "[\"1\", \"" + server.url("/files/ad.png") + "\"]");
    auto* loader = world.findObjectOfType<game::ImageLoader>();
    // The limit of 2000 rounds keeps a picture that does not arrive from hanging the test.
    for (int i = 0; i < 2000 && !loader->menuImg; ++i) frames(1);
    engine::GameObject* close = world.find("ImageLoader/adView/closeButton");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->getComponent<engine::Image>()->sprite, resources->sprite("Pictures/Close"));
    ASSERT_EQ(engine::tap(*close), engine::TapResult::Done);
    frames(2);
    ASSERT_EQ(world.activeScene().name(), "ExitPage");

    engine::GameObject* promotion = world.find("ExitCanvas/card/exitImage");
    ASSERT_TRUE(promotion);
    auto* image = promotion->getComponent<engine::Image>();
    for (int i = 0; i < 2000 && !image->sprite; ++i) frames(1);
    ASSERT_TRUE(image->sprite);
    // 300 by 160 is the size of exit.png; the ad is 64 by 36.
    EXPECT_EQ(image->sprite->size, glm::vec2(300, 160));
    engine::tap(*promotion);
    frames(1);
    // Comparing the whole list also shows that the ad and its close button opened no link.
    EXPECT_EQ(host.opened, Texts{"market://details?id=com.maker.racer"});

    world.service<engine::Input>().setKey("Back", true);
    frames(1);
    EXPECT_EQ(host.quits, 1);
}

}  // namespace
