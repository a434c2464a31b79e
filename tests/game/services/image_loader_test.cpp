/*
 * Runs the ImageLoader component in a small scene against a loopback web server and checks the
 * ways in which the menu scene is reached. loader() builds the object tree, loadImageForMenuAd()
 * starts either a plain wait or a download, and frames must tick before an answer arrives or the
 * scene changes. An ad on show is left through its close button, through a tap that opens its
 * link, or through a tap when there is no link. Side effects are read from the recording host, the
 * facade's clicks, the log and the statics of gameConfigs.
 */
#include "game/services/image_loader.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/ui_screen.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using Texts = std::vector<std::string>;
using Json = nlohmann::json;

class ImageLoaderTest : public ServicesTest {
protected:
    // The base class has already built the world and the server here. The close button is laid out
    // from the screen width, so the 990 and 72 expected further down depend on this 1080.
    ImageLoaderTest() {
        server.serve("ad.png", services_test::png(8, 6));
        world->service<engine::UiScreen>().setSize({1080, 1920});
    }

    // Entries in fields replace the component's defaults key by key, so a null takes a default
    // away. The frame lets the new object start before a test calls it.
    game::ImageLoader& loader(Json fields = Json::object()) {
        Json component = {{"type", "ImageLoader"},
                          {"menuLevelName", "Menu"},
                          {"gamePackageName", "com.city.game"},
                          {"closeBtn", "Pictures/Close"},
                          {"ProgressBar", "bar"},
                          {"adView", "adView"},
                          {"adPicture", "adView/picture"},
                          {"closeButton", "adView/closeButton"}};
        component.update(fields);
        Json full = {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"size", {0, 0}}};
        Json data = {
            {"name", "ImageLoader"},
            {"components", {component}},
            {"children",
             {{{"name", "bar"}, {"scale", {1, 0.5, 2}}},
              {{"name", "adView"},
               {"active", false},
               {"rect", full},
               {"components", {{{"type", "Canvas"}, {"sortingOrder", 100}}, {{"type", "Button"}}}},
               {"children",
                {{{"name", "picture"}, {"rect", full}, {"components", {{{"type", "Image"}}}}},
                 {{"name", "closeButton"},
                  {"rect", Json::object()},
                  {"components", {{{"type", "Image"}}, {{"type", "Button"}}}}}}}}}}};
        engine::GameObject* object = world->instantiateData(data);
        frame();
        return *object->getComponent<game::ImageLoader>();
    }

    std::string scene() { return world->activeScene().name(); }
    engine::GameObject& view(const std::string& path) {
        return *world->find("ImageLoader")->find(path);
    }
    // A failed ASSERT leaves just this helper and not the calling test, whose next steps would
    // still run.
    void showAd(game::ImageLoader& l) {
        l.loadImageForMenuAd("1", server.url("/files/ad.png"));
        ASSERT_TRUE(tickUntil([&] { return bool(l.menuImg); }));
    }
};

// A width of 1080 gives a side of 1080 / 15 = 72 and an offset of 1080 / 12 = 90, which is taken
// off the right edge (990) or, with true, is x itself. 1024 shows the rounding down: 68.27 becomes
// 68 and 85.33 becomes 85, so x is 1024 - 85 = 939.
TEST(ImageLoaderRect, TheCloseButtonSitsInTheTopCornerAFifteenthOfTheWidthWide) {
    EXPECT_EQ(game::ImageLoader::closeButtonRect(1080, false), glm::ivec4(990, 10, 72, 72));
    EXPECT_EQ(game::ImageLoader::closeButtonRect(1080, true), glm::ivec4(90, 10, 72, 72));
    EXPECT_EQ(game::ImageLoader::closeButtonRect(1024, false), glm::ivec4(939, 10, 68, 68));
}

TEST_F(ImageLoaderTest, CreationPublishesThePackageAndWarnsOfAMissingCloseButton) {
    loader({{"closeBtn", nullptr}});
    EXPECT_EQ(game::gameConfigs::statics(*world).gamePackageID, "com.city.game");
    EXPECT_TRUE(logged->contains(
        "Hello...Pls add Close button image to the CloseBtn style in ImageLoader"));
    EXPECT_EQ(
        host.sent,
        Texts{"com.example.passmsg.MainActivity.message(Check: Close Button In ImageLoader.)"});
}

TEST_F(ImageLoaderTest, WithNoAdWantedTheMenuLoadsAfterTheWait) {
    // These four texts count as no ad, while the tests that want one pass "1". The scene is loaded
    // again in each round because the round before ended in the menu.
    for (std::string wanted : {"0", "x", "2", ""}) {
        loadScene("Loader");
        game::ImageLoader& l = loader();
        l.loadImageForMenuAd(wanted, server.url("/files/ad.png"));
        // Looking after 0.9 seconds and again 0.2 later brackets the default wait at about one
        // second.
        wait(0.9);
        EXPECT_EQ(scene(), "Loader") << wanted;
        wait(0.2);
        EXPECT_EQ(scene(), "Menu") << wanted;
        EXPECT_TRUE(game::gameConfigs::statics(*world).LoadedNextScene);
    }
    // An address was passed in each round, so the empty list proves that it was not fetched.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ImageLoaderTest, ALoadTimeOfZeroLoadsAtOnce) {
    game::ImageLoader& l = loader({{"menuLevelLoadTime", 0}});
    l.loadImageForMenuAd("0", "");
    frame();
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(ImageLoaderTest, TheAdShowsWithItsCloseButtonWhichOnlyCloses) {
    game::ImageLoader& l = loader();
    showAd(l);
    EXPECT_EQ(l.menuImg->transform().localScale(), glm::vec3(0.f));
    EXPECT_EQ(l.menuImg->transform().position(), glm::vec3(0, 0, 11));
    EXPECT_TRUE(view("adView").activeInHierarchy());
    EXPECT_EQ(view("adView/picture").getComponent<engine::Image>()->sprite->size, glm::vec2(8, 6));
    EXPECT_EQ(view("bar").transform().localScale(), glm::vec3(1, 0.5, 2));

    frame();
    auto rect = engine::screenRect(view("adView/closeButton"));
    ASSERT_TRUE(rect);
    // closeButtonRect counts y down from the top, the screen rect counts up from the bottom: an
    // offset of 10 and a height of 72 give 1920 - 10 - 72 = 1838.
    EXPECT_EQ(rect->min, glm::vec2(990, 1920 - 10 - 72));
    EXPECT_EQ(rect->size(), glm::vec2(72, 72));

    // With a link in place, a close tap that also reached the Button on the surrounding adView
    // would show up in host.opened.
    game::gameConfigs::statics(*world).menuAdClickLink = "https://maker.example/?id=x";
    ASSERT_EQ(engine::tap(view("adView/closeButton")), engine::TapResult::Done);
    EXPECT_FALSE(l.enabled());
    frame();
    EXPECT_EQ(scene(), "Menu");
    EXPECT_TRUE(host.opened.empty());
}

TEST_F(ImageLoaderTest, TappingTheAdOpensItsLinkWithThisGameAsReferrer) {
    struct Case {
        std::string link, opened, click;
    };
    // A link that already has a referrer stays as it is; the others get the package name plus
    // "_menuad". The click's target is the text between the first and second "=", hence "a&x" in
    // the second case and nothing in the third.
    for (const Case& c : std::vector<Case>{
             {"https://store.example/details?id=com.maker.racer",
              "https://store.example/details?id=com.maker.racer&referrer=com.city.game_menuad",
              "com.maker.racer menuad"},
             {"https://store.example/?id=a&x=b&referrer=mine",
              "https://store.example/?id=a&x=b&referrer=mine", "a&x menuad"},
             {"https://store.example/plain",
              "https://store.example/plain&referrer=com.city.game_menuad", " menuad"},
         }) {
        loadScene("Loader");
        host.opened.clear();
        facade().clicks.clear();
        game::gameConfigs::statics(*world).menuAdClickLink = c.link;
        game::ImageLoader& l = loader();
        showAd(l);
        // The picture has no Button of its own, so this tap is answered by the one on its parent,
        // adView.
        ASSERT_EQ(engine::tap(view("adView/picture")), engine::TapResult::Done);
        EXPECT_EQ(host.opened, Texts{c.opened});
        EXPECT_EQ(facade().clicks, Texts{c.click});
        // A second tap in the same frame finds the ad gone.
        engine::tap(view("adView/picture"));
        EXPECT_EQ(host.opened.size(), 1u);
        frame();
        EXPECT_EQ(scene(), "Menu");
    }
}

TEST_F(ImageLoaderTest, AnAdWithoutALinkClosesAndTheMenuFollowsAfterTheWait) {
    game::ImageLoader& l = loader();
    showAd(l);
    engine::tap(view("adView/picture"));
    EXPECT_TRUE(logged->contains("no link with menu page add."));
    EXPECT_FALSE(view("adView").activeSelf());
    // Closing an ad without a link starts the ordinary wait: still waiting at 0.5 seconds, done by
    // 1.1.
    wait(0.5);
    EXPECT_EQ(scene(), "Loader");
    wait(0.6);
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(ImageLoaderTest, AFailedPictureGoesStraightToTheMenu) {
    game::ImageLoader& l = loader();
    l.loadImageForMenuAd("1", server.url("/files/none.png"));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(logged->contains("menu ad picture failed: " + server.url("/files/none.png")));
    // One frame is enough here, so a failed download does not go through the one second wait.
    frame();
    EXPECT_EQ(scene(), "Menu");
}

TEST_F(ImageLoaderTest, TheBarFollowsTheDownload) {
    game::ImageLoader& l = loader();
    l.loadImageForMenuAd("1", server.url("/gated"));
    // Half the body, then the server holds the rest.
    ASSERT_TRUE(tickUntil([&] { return view("bar").transform().localScale().x == 0.5f; }));
    // Progress scales x alone; y and z keep the 0.5 and 2 from the scene data.
    EXPECT_EQ(view("bar").transform().localScale(), glm::vec3(0.5, 0.5, 2));
    // The gate has to open before settle(), which would otherwise tick until its time bound and
    // return false.
    server.gate.open();
    ASSERT_TRUE(settle());
    frame();
    EXPECT_EQ(scene(), "Menu");  // not a picture
}

}  // namespace
