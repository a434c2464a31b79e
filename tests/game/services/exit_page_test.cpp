/*
 * Covers leaving the game: the promotion picture of the exit page and the back key. The picture's
 * address and link come from the facade's document, the download finishes some frames later, and a
 * press opens the link and reports to the scroller. The back key is tried over a table of scenes
 * and flags, and the host records what was sent, opened or quit. Messages to other objects are
 * caught by a Listener placed under the receiver's name.
 */
#include <gtest/gtest.h>

#include "engine/input/input.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer.hpp"
#include "game/services/exit_page_image.hpp"
#include "game/services/web_view_exit.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using Texts = std::vector<std::string>;

// Says what it was sent, as the scroller and the level's controls would.
class Listener : public engine::Component {
public:
    // Messages are sent by name, so each one must be registered here to be heard.
    static void describe(engine::ClassBuilder<Listener>& c) {
        c.call("pluginAnalytics", [](Listener& l, std::string_view text) {
             l.heard.push_back("pluginAnalytics " + std::string(text));
         }).call("Quitpagefunc", [](Listener& l) { l.heard.push_back("Quitpagefunc"); });
    }
    std::vector<std::string> heard;
};

class ExitPageTest : public ServicesTest {
protected:
    ExitPageTest() { engine::registerComponents<Listener>(); }

    std::string document(const std::string& picture) const {
        return R"(<gameconfigs><exitpopupimg linkto="https://promo.example/exit" img=")" +
               server.url("/files/" + picture) + R"("/></gameconfigs>)";
    }

    // The Image is added before the ExitPageImage that fills it, and one frame is run; callers run
    // another before they settle.
    engine::GameObject& exitPicture() {
        engine::GameObject* object = world->createObject("exitImage");
        object->makeRect();
        object->addComponent<engine::Image>();
        object->addComponent<game::ExitPageImage>();
        frame();
        return *object;
    }

    Listener& listener(const std::string& name) {
        return *world->createObject(name)->addComponent<Listener>();
    }
};

TEST_F(ExitPageTest, ThePromotionShowsTheBottomLeftOfItsPictureAndAPressOpensIt) {
    server.serve("exit.png", services_test::png(320, 200));
    facade(document("exit.png"));
    engine::GameObject& picture = exitPicture();
    frame();  // init runs as a timed call
    ASSERT_TRUE(settle());
    const engine::Sprite* sprite = picture.getComponent<engine::Image>()->sprite;
    ASSERT_TRUE(sprite && sprite->pixels);
    // At most 300 by 160 is shown: of 320 by 200 the right 20 columns and the top 40 rows are cut
    // off.
    EXPECT_EQ(sprite->size, glm::vec2(300, 160));
    // The first pixel shown is the picture's row 40 from the top: (0, 40).
    EXPECT_EQ(sprite->pixels->rgba[1], 40);
    EXPECT_EQ(game::ExitPageImage::statics(*world).linkToTryMe, "https://promo.example/exit");

    // The scroller must exist before the press, or the report would have no receiver. The press
    // acts on Down alone; no Up is sent.
    Listener& scroller = listener("H_Scroller");
    engine::sendPointer(picture, engine::PointerPhase::Down);
    frame();
    EXPECT_EQ(host.opened, Texts{"https://promo.example/exit"});
    EXPECT_EQ(scroller.heard, Texts{"pluginAnalytics exitpromo"});
}

TEST_F(ExitPageTest, ASmallPictureShowsWholeAndAFailedOneHidesThePromotion) {
    server.serve("small.png", services_test::png(30, 20));
    facade(document("small.png"));
    engine::GameObject& small = exitPicture();
    frame();
    ASSERT_TRUE(settle());
    // 30 by 20 is within 300 by 160, so nothing is cut and nothing is stretched.
    EXPECT_EQ(small.getComponent<engine::Image>()->sprite->size, glm::vec2(30, 20));

    facade(document("missing.png"));
    engine::GameObject& missing = exitPicture();
    frame();
    ASSERT_TRUE(settle());
    // The server has no missing.png, and the failed download switches the whole object off.
    EXPECT_FALSE(missing.activeSelf());
}

TEST_F(ExitPageTest, WithoutADocumentThePageShowsAndOpensNothing) {
    facade();
    engine::GameObject& picture = exitPicture();
    frame();
    engine::sendPointer(picture, engine::PointerPhase::Down);
    frame();
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(host.opened.empty());
    // Unlike after a failed download, the object stays active when there was no picture to ask
    // for.
    EXPECT_TRUE(picture.activeSelf());
}

TEST_F(ExitPageTest, TheBackKeyClosesAnOpenWebViewOrLeavesTheLevelOrTheApp) {
    struct Case {
        std::string scene;
        bool moreGames, exitShown, controls;
        std::string exitUrl;
        Texts sent;
        bool quits, exitShownAfter, heard;
    };
    const std::string hide = "com.zorva.moregames.webViewClass.hideWebView()";
    // An open web view comes first, and more games before the exit page: in the first case both
    // are open and only more games is marked closed. With neither open, an exit address shows the
    // exit page instead of quitting. In "Level HoodMem2" the controls are told if they exist;
    // otherwise the app quits. "Levelcomplete" quits even with controls, so a name starting with
    // "Level" is not enough.
    for (const Case& c : std::vector<Case>{
             {"Menu", true, true, false, "", {hide}, false, true, false},
             {"Menu", false, true, false, "", {hide}, false, false, false},
             {"Menu", false, false, false, "https://exit.example", {}, false, true, false},
             {"Level HoodMem2", false, false, true, "", {}, false, false, true},
             {"Level HoodMem2", false, false, false, "", {}, true, false, false},
             {"Levelcomplete", false, false, true, "", {}, true, false, false},
             {"Menu", false, false, true, "", {}, true, false, false},
         }) {
        loadScene(c.scene);
        // The host outlives the cases, so its records are reset for each one.
        host.sent.clear();
        host.quits = 0;
        facade().ExitPageURL = c.exitUrl;
        Listener* controls = c.controls ? &listener("UIcontrols(Clone)") : nullptr;
        auto* exit = world->createObject("exit")->addComponent<game::WebViewExit>();
        exit->IsMoreGamesShowing = c.moreGames;
        exit->IsExitShowing = c.exitShown;
        frame();
        world->service<engine::Input>().setKey("Back", true);
        frame();
        // Released again so that the next case starts with the key up.
        world->service<engine::Input>().setKey("Back", false);
        std::string what = c.scene + (c.exitUrl.empty() ? "" : " with an exit page");
        EXPECT_EQ(host.sent, c.sent) << what;
        EXPECT_EQ(host.quits, c.quits ? 1 : 0) << what;
        EXPECT_FALSE(exit->IsMoreGamesShowing) << what;
        EXPECT_EQ(exit->IsExitShowing, c.exitShownAfter) << what;
        if (controls) {
            EXPECT_EQ(controls->heard == Texts{"Quitpagefunc"}, c.heard) << what;
        }
    }
}

}  // namespace
