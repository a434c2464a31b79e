/*
 * Covers the services around the game: sign-in, sharing and rating answers, stored counters, the
 * plus button, the language components and the page actions. Platform answers are imitated by
 * calling the controller's event methods directly, and the results are read from its statics, the
 * store or the components on screen. Several components do their work when they start or are
 * enabled, so a test sets up the state first, then adds the component and runs a frame.
 */
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/bridge/language_manager.hpp"
#include "game/services/gs_config.hpp"
#include "game/services/language_components.hpp"
#include "game/services/plus_buttons.hpp"
#include "kit/camera/player_camera.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::ServicesGame;
using services_test::ServicesTest;

class SignInTest : public ServicesTest {
protected:
    SignInTest() {
        // Index 0 is the signed-out picture and index 1 the signed-in one; the order matters to
        // the button.
        controller()._GPGSSpr = {sprite("Pictures/SignedOut"), sprite("Pictures/SignedIn")};
    }
    const engine::Sprite* sprite(const char* path) { return world->resources().sprite(path); }
    // The button is found by its object name "SignIn", so the name must stay as it is.
    engine::Image& signInButton() {
        engine::GameObject* button = world->createObject("SignIn");
        button->makeRect();
        return *button->addComponent<engine::Image>();
    }
};

TEST_F(SignInTest, TheMenusButtonShowsTheStateAsTheMessagesArrive) {
    loadScene("MenuScene");
    engine::Image& button = signInButton();
    controller().authenticationSucceededEvent("player-7");
    EXPECT_EQ(store().getString("PGSSignedIn"), "player-7");
    EXPECT_TRUE(statics().CSignIn);
    EXPECT_EQ(button.sprite, sprite("Pictures/SignedIn"));

    controller().userSignedOutEvent();
    EXPECT_FALSE(store().has("PGSSignedIn"));
    EXPECT_FALSE(statics().CSignIn);
    EXPECT_EQ(button.sprite, sprite("Pictures/SignedOut"));
}

TEST_F(SignInTest, OutsideTheMenuOnlyTheStateChanges) {
    // "Menu" is not "MenuScene": the names must match in full for the picture to change, so the
    // button here keeps its null sprite.
    loadScene("Menu");
    engine::Image& button = signInButton();
    controller().authenticationSucceededEvent("player-7");
    EXPECT_TRUE(statics().CSignIn);
    EXPECT_EQ(button.sprite, nullptr);

    // The opposite case: the right scene without a button. The event must still clear the state
    // and not stumble over the absent object.
    loadScene("MenuScene");  // no "SignIn" object here
    controller().userSignedOutEvent();
    EXPECT_FALSE(statics().CSignIn);
}

TEST_F(SignInTest, AFailedSignInForgetsOnlyTheAchievementAndLeaderboardWishes) {
    statics().ShowAchievementsOnSignIn = statics().ShowLeaderBoardsOnSignIn =
        statics().ShowSavedGamessOnSignIn = true;
    controller().HandleauthenticationFailedEvent("cancelled");
    EXPECT_FALSE(statics().ShowAchievementsOnSignIn);
    EXPECT_FALSE(statics().ShowLeaderBoardsOnSignIn);
    // The wish for saved games survives the failure; only the other two are dropped.
    EXPECT_TRUE(statics().ShowSavedGamessOnSignIn);
}

TEST_F(SignInTest, SharingAndRatingAnswersAreKeptOnlyForSuccess) {
    // The argument is the error text, so an empty one means success. The rating answer is compared
    // with case: "Yes" stores nothing, "yes" does.
    controller().finishedSharingEvent("network down");
    controller().OnRateClicked("Yes");
    EXPECT_FALSE(store().has("gplussharedone"));
    EXPECT_FALSE(store().has("rated"));
    controller().finishedSharingEvent("");
    controller().OnRateClicked("yes");
    EXPECT_EQ(store().getInt("gplussharedone"), 1);
    EXPECT_EQ(store().getString("rated"), "true");
}

TEST(GSConfig, TheCountersAreStoredOnTheFirstRunAndLoadedLater) {
    ServicesGame game;
    auto& s = game::GSConfig::statics(*game.world);
    EXPECT_EQ(s.LeaderBoardID, "CgkIleaderboard00A");
    EXPECT_EQ(s.ACH_5, "CgkIachievement05A");
    game.world->createObject("GSConfig")->addComponent<game::GSConfig>();
    game.frame();
    // Nothing was stored yet, so the starting zeros are written out, joined by commas.
    EXPECT_EQ(game.store().getString("objCollectedCount"), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");

    game.store().setString("objCollectedCount", "4,5,6");
    game.world->createObject("GSConfig")->addComponent<game::GSConfig>();
    game.frame();
    // The stored text replaces the list, length included: three numbers give three counters.
    EXPECT_EQ(s.objCollectList, (std::vector<int>{4, 5, 6}));

    game.store().setString("objCollectedCount", "4,x");
    game.world->createObject("GSConfig")->addComponent<game::GSConfig>();
    game.frame();
    // "4,x" cannot be read as numbers. The list is shared by the components of this world and
    // still holds 4, 5, 6 from the step before, and that is written back over the bad text.
    EXPECT_EQ(game.store().getString("objCollectedCount"), "4,5,6");
}

TEST_F(ServicesTest, ThePlusButtonIsMadeOnceForThisGamesPageAndRefreshedWhenTheAppReturns) {
    game::gameConfigs::statics(*world).gamePackageID = "com.city.game";
    auto* plus = world->createObject("Plus")->addComponent<game::PlusButtonsAPIExample>();
    // The component registers itself as mee in this frame; the menu event below depends on it to
    // make the button.
    frame();
    ASSERT_EQ(game::PlusButtonsAPIExample::mee(*world), plus);
    controller().onMenuPageAdEvent();  // made and hidden at once
    ASSERT_TRUE(plus->button);
    EXPECT_EQ(plus->button->url, "https://store.example/details?id=com.city.game");
    EXPECT_EQ(plus->button->position, glm::ivec2(2, 5));
    EXPECT_FALSE(plus->button->visible);
    EXPECT_TRUE(logged->contains("Gplus URL :: https://store.example/details?id=com.city.game"));
    // A marker: if the second call made a new button, the address would be built again and "kept"
    // would be lost.
    plus->button->url = "kept";
    plus->CreatePlusButtons();
    EXPECT_EQ(plus->button->url, "kept");

    plus->OnApplicationPause(false);
    EXPECT_EQ(plus->button->refreshes, 0);  // hidden
    plus->ShoweButtons();
    plus->OnApplicationPause(true);
    plus->OnApplicationPause(false);
    EXPECT_TRUE(plus->button->visible);
    // Only a return while the button is visible counts: the first return found it hidden and the
    // pause itself does nothing, which leaves one refresh.
    EXPECT_EQ(plus->button->refreshes, 1);
    EXPECT_TRUE(logged->contains("+1 buttons refreshed"));
}

// Makes a label whose words are set after its components are added. The object is then switched
// off and on, because the text is worked out on enabling and the first time the words were still
// empty. With active false it ends switched off and its text stays uncorrected.
engine::Text& labelled(support::WorldView world, const std::string& chinese,
                       const std::string& english, bool active = true) {
    engine::GameObject* object = world.createObject("label");
    object->setActive(active);
    object->makeRect();
    auto* text = object->addComponent<engine::Text>();
    auto* words = object->addComponent<game::LanguageTextComponent>();
    words->ChineseText = chinese;
    words->EnglishText = english;
    object->setActive(false);
    object->setActive(active);
    return *text;
}

TEST(LanguageComponents, TextsAreCorrectedAndBrokenIntoLinesInTheDisplayLanguage) {
    struct Case {
        std::string system, chinese, english, shown;
    };
    // Some Chinese words are replaced by fixed ones, such as 对 by 确定. In both languages a "*" and
    // a written-out backslash followed by n each become a line break.
    for (const Case& c :
         std::vector<Case>{{"zh-CN", "加载", "Loading", "加载中"},
                           {"zh-CN", "对", "OK", "确定"},
                           {"zh-CN", "第一行\\n第二行*三", "", "第一行\n第二行\n三"},
                           {"en", "加载", "Two*lines", "Two\nlines"},
                           {"en", "", "a\\nb", "a\nb"}}) {
        // Each case needs its own world, since the system language is given when the world is
        // made. The manager is created before the label that depends on it.
        support::TestWorld world({.systemLanguage = c.system});
        world.createObject("LanguageManager")->addComponent<game::LanguageManager>();
        EXPECT_EQ(labelled(world, c.chinese, c.english).text, c.shown) << c.chinese << c.english;
    }
}

TEST(LanguageComponents, TheLanguageManagerSwitchesEveryComponentActiveOrNot) {
    // zh-TW counts as Chinese just as zh-CN does.
    support::TestWorld world({.systemLanguage = "zh-TW"});
    auto* manager = world.createObject("LanguageManager")->addComponent<game::LanguageManager>();
    engine::Text& hidden = labelled(world, "不", "Cancel", false);
    engine::GameObject* picture = world.createObject("picture");
    // Switched off before its components are added, so they are never enabled and only the
    // manager's call can set the sprite.
    picture->setActive(false);
    picture->makeRect();
    auto* image = picture->addComponent<engine::Image>();
    engine::Sprite chinese{"zh", {1, 1}, {}, nullptr}, english{"en", {1, 1}, {}, nullptr};
    auto* pictures = picture->addComponent<game::LanguageImageComponent>();
    pictures->ChineseSprite = &chinese;
    pictures->EnglishSprite = &english;
    manager->ChangLanguge();
    EXPECT_EQ(image->sprite, &chinese);
    EXPECT_EQ(hidden.text, "不");  // corrected only once it is enabled
}

using PageActionsTest = services_test::ServicesTest;

TEST_F(PageActionsTest, ThePlayerCameraRunsTheInGamePageActionsOfALiveFacade) {
    world->createObject("Camera")->addComponent<kit::PlayerCamera>();
    frame();
    // The log keeps growing, so the absence has to be checked before the facade exists. The first
    // camera has already started by then, and a second one is needed to run the actions.
    EXPECT_FALSE(logged->contains("gameConfigs: runActions ingamepage 2"));
    facade();
    world->createObject("Camera")->addComponent<kit::PlayerCamera>();
    frame();
    EXPECT_TRUE(logged->contains("gameConfigs: runActions ingamepage 2"));
}

}  // namespace
