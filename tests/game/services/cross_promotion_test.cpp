/*
 * Runs the cross promotion against a local picture server, a stored-values store and a host that
 * records opened addresses. A document given to the facade is read by setMoreGames and
 * onMenuPageAdEvent into shared statics, and the static calls of ZadaRudozez2015 then offer, open
 * and claim games from them. A claim lives in the store between calls: CClaiming holds the pending
 * game, newgames the ones already offered and Cdone the one paid. Pictures and reopened store
 * pages arrive later, so tests must settle, tick or wait before checking them.
 */
#include <gtest/gtest.h>

#include "services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using services_test::TestFacade;
using Texts = std::vector<std::string>;
using game::ZadaRudozez2015;

constexpr const char* kClaimReferrer = "&referrer=Korbex2016_2lives";

class CrossPromotionTest : public ServicesTest {
protected:
    CrossPromotionTest() {
        for (const char* name : {"racer.jpg", "alpha.jpg", "beta.jpg", "free.png"})
            server.serve(name, services_test::png(4, 3));
        controller();
    }

    // The moregame entries differ on purpose: two share the last part "racer" and so one picture
    // address, one has a coin reward, one an empty reward, one a reward that is no number, and one
    // an id without dots.
    std::string document() const {
        std::string files = server.url("/files/");
        return R"(<gameconfigs>
            <DownLoadFreegame FreegameImg=")" +
               files + R"(free.png" FreegameLink="https://free.example/game"/>
            <moregamepngs FolderLocation=")" +
               files + R"("/>
            <moregame packageID="com.maker.racer"/>
            <moregame packageID="com.maker.cash" downloadcoins="300"/>
            <moregame packageID="com.other.racer"/>
            <moregame packageID="com.maker.blank" downloadcoins=""/>
            <moregame packageID="com.maker.bad" downloadcoins="lots"/>
            <moregame packageID="short"/>
            <ratepopup levelNums="3_7_12" ratecoins="250" ratemsg="Rate us"/>
            <newgame packageID="com.maker.alpha"/>
            <newgame packageID="com.maker.beta"/>
        </gameconfigs>)";
    }

    // Builds the address a claim opens. The id is not escaped here, so pass only ids that need no
    // escaping.
    std::string link(const std::string& id) { return "market://details?id=" + id + kClaimReferrer; }
};

TEST_F(CrossPromotionTest, WithoutADocumentNothingIsOffered) {
    controller().setMoreGames();
    controller().onMenuPageAdEvent();
    settle();
    EXPECT_TRUE(statics().allMoregamesImgData.empty());
    EXPECT_TRUE(statics().allgamesData.empty());
    EXPECT_TRUE(statics().RateLevels_ex.empty());
    EXPECT_FALSE(statics().Rate_text);
    EXPECT_TRUE(server.requests().empty());
}

// One reading fills several parallel lists, so an entry that is left out of a list must still hold
// its place with an empty text.
TEST_F(CrossPromotionTest, TheListsTheOffersAndTheirPicturesComeFromTheDocument) {
    facade(document());
    controller().setMoreGames();
    ASSERT_TRUE(settle());
    auto& s = statics();
    std::string files = server.url("/files/");

    EXPECT_EQ(s.DownLoadFreegameData, "https://free.example/game");
    ASSERT_TRUE(s.FreeDownloaadGamePic);
    EXPECT_EQ(s.FreeDownloaadGamePic->size, glm::vec2(4, 3));

    // Six slots for six moregame entries, in document order. The second and fifth carry a
    // non-empty downloadcoins and are blank in both lists, while the empty downloadcoins of
    // com.maker.blank counts as none. "short" has no picture but keeps its link below.
    EXPECT_EQ(s.allMoregamesImgData,
              (Texts{files + "racer.jpg", "", files + "racer.jpg", files + "blank.jpg", "", ""}));
    EXPECT_EQ(
        s.allMoregamesLinkData,
        (Texts{"market://details?id=com.maker.racer", "", "market://details?id=com.other.racer",
               "market://details?id=com.maker.blank", "", "market://details?id=short"}));
    // Games and coins pair up by index. com.maker.bad is in neither list, since "lots" gives no
    // amount.
    EXPECT_EQ(s.FreeCashGames, Texts{"com.maker.cash"});
    EXPECT_EQ(s.FreeCashCoins, std::vector<int>{300});
    EXPECT_TRUE(
        logged->contains("moregame com.maker.bad: downloadcoins is not a number: \"lots\""));
    EXPECT_TRUE(logged->contains("moregame \"short\" has no picture name"));
    // One picture per address; blank.jpg is not served.
    ASSERT_EQ(s.MoreGameImages.size(), 1u);
    EXPECT_TRUE(s.MoreGameImages.contains(files + "racer.jpg"));

    EXPECT_EQ(s.RateLevels_ex, (std::vector<int>{3, 7, 12}));
    EXPECT_EQ(s.Coins_rate, 250);
    // The one ratepopup element feeds both the rating and the sharing values.
    EXPECT_EQ(s.FBShare_Coins, 250);
    EXPECT_EQ(s.Rate_text, "Rate us");
    EXPECT_EQ(s.FBShare_text, "Rate us");

    // A second reading appends again.
    controller().setMoreGames();
    // Nothing is cleared between readings, so three levels become six and the cash game is listed
    // twice.
    settle();
    EXPECT_EQ(s.RateLevels_ex, (std::vector<int>{3, 7, 12, 3, 7, 12}));
    EXPECT_EQ(s.FreeCashGames, (Texts{"com.maker.cash", "com.maker.cash"}));
}

TEST_F(CrossPromotionTest, RatingValuesThatAreNotNumbersAreSkippedWithALogLine) {
    facade(R"(<gameconfigs><ratepopup levelNums="5" ratecoins="9"/></gameconfigs>)");
    controller().setMoreGames();
    facade(
        R"(<gameconfigs><ratepopup levelNums="4_x__2" ratecoins="many" ratemsg="m"/></gameconfigs>)");
    controller().setMoreGames();
    // The 5 is from the first document. "4_x__2" then splits at the underscores into 4, x, an
    // empty piece and 2, of which only the two numbers are appended.
    EXPECT_EQ(statics().RateLevels_ex, (std::vector<int>{5, 4, 2}));
    // The unreadable "many" leaves the 9 of the first document in place, yet the text of the same
    // element is still taken.
    EXPECT_EQ(statics().Coins_rate, 9);
    EXPECT_EQ(statics().Rate_text, "m");
    EXPECT_TRUE(logged->contains("ratepopup: ratecoins is not a number: \"many\""));
    EXPECT_TRUE(logged->contains("ratepopup: levelNums item is not a number: \"x\""));
}

// Follows one game through the whole cycle; each step relies on what the one before left in the
// store.
TEST_F(CrossPromotionTest, TheClaimCycleOffersSendsChecksAndPays) {
    TestFacade& f = facade(document());
    f.installed.insert("com.maker.alpha");
    int claimed = 0;
    statics().ClaimedSuccessEvent.connect([&] { ++claimed; });

    controller().setMoreGames();  // where the pictures are
    controller().onMenuPageAdEvent();
    // alpha is installed, so its slot is blanked rather than removed and beta becomes the game on
    // offer.
    EXPECT_EQ(statics().allgamesData, (Texts{"", "com.maker.beta"}));
    EXPECT_EQ(statics().currenGame, "com.maker.beta");
    ASSERT_TRUE(tickUntil([&] { return statics().newGamePic != nullptr; }))
        << ::testing::PrintToString(logged->lines());

    ZadaRudozez2015::downLoadNewGame(*world);
    EXPECT_EQ(store().getString("CClaiming"), "com.maker.beta");
    // Each offered id is appended with an underscore in front, so the list starts with one.
    EXPECT_EQ(store().getString("newgames"), "_com.maker.beta");
    EXPECT_EQ(host.opened, Texts{link("com.maker.beta")});

    // Back without installing: the store page opens again a second later.
    EXPECT_FALSE(ZadaRudozez2015::cliamNow(*world));
    // 0.9 and then 0.2 seconds bracket the one-second delay: still one opened page at 0.9, two at
    // 1.1.
    wait(0.9);
    EXPECT_EQ(host.opened.size(), 1u);
    wait(0.2);
    EXPECT_EQ(host.opened, (Texts{link("com.maker.beta"), link("com.maker.beta")}));

    f.installed.insert("com.maker.beta");
    // The same call now finds the pending game installed: it fires the event once, moves the id
    // from CClaiming to Cdone and picks the next offer.
    EXPECT_TRUE(ZadaRudozez2015::cliamNow(*world));
    EXPECT_EQ(claimed, 1);
    EXPECT_EQ(store().getString("Cdone"), "com.maker.beta");
    EXPECT_EQ(store().getString("CClaiming"), "");
    EXPECT_EQ(statics().currenGame, "");  // nothing left to offer
    // One toast for each of the three calls, in order: the download, the claim made too early and
    // the claim that paid.
    EXPECT_EQ(f.toasts,
              (Texts{"Come back and Claim after installed the game", "Install Game to claim Lives.",
                     "Congrats! You have earned 2 FREE Lives!"}));
}

TEST_F(CrossPromotionTest, AClaimWithNothingPendingOpensAnEmptyStoreLinkASecondLater) {
    facade();
    EXPECT_FALSE(ZadaRudozez2015::cliamNow(*world));
    EXPECT_EQ(facade().toasts, Texts{"Install Game to claim Lives."});
    wait(1.1);
    // With no id stored the address is still built, with nothing between "id=" and the referrer.
    EXPECT_EQ(host.opened, Texts{link("")});
}

TEST_F(CrossPromotionTest, EachGameIsOfferedOnceUnlessItIsThePendingOne) {
    facade(document());
    statics().currenGame = "com.a.first";
    ZadaRudozez2015::downLoadNewGame(*world);
    statics().currenGame = "com.a.second";
    ZadaRudozez2015::downLoadNewGame(*world);
    EXPECT_EQ(store().getString("newgames"), "_com.a.first_com.a.second");
    // A second download replaces the pending claim, while newgames keeps both ids.
    EXPECT_EQ(store().getString("CClaiming"), "com.a.second");

    controller().onMenuPageAdEvent();
    // The pending game wins over alpha and beta, which the document lists and which were never
    // offered, even though it is itself in newgames.
    EXPECT_EQ(statics().currenGame, "com.a.second");

    // An id inside one offered already counts as offered.
    store().setString("CClaiming", "");
    // CClaiming had to be emptied first, or the pending game would be offered again.
    // "com.maker.alpha" is found within "com.maker.alphabet", so the choice moves on to beta.
    store().setString("newgames", "_com.maker.alphabet");
    ZadaRudozez2015::refreshNewGameData(*world);
    EXPECT_EQ(statics().currenGame, "com.maker.beta");
}

TEST_F(CrossPromotionTest, TheFreeCashAnswerOpensTheGameOnlyForAnOpenPopupAndAKnownIndex) {
    facade(document());
    controller().setMoreGames();
    int downloads = 0;
    statics().DownloadFreeCashGame.connect([&] { ++downloads; });
    struct Case {
        bool opened;
        std::string answer;
        int index;
        bool opens;
    };
    // The document gives one free cash game, so 0 is the only valid index; 1 is just past the end
    // and -1 just before the start.
    for (const Case& c : std::vector<Case>{{true, "yes", 0, true},
                                           {false, "yes", 0, false},
                                           {true, "no", 0, false},
                                           {true, "yes", 1, false},
                                           {true, "yes", -1, false}}) {
        // Traces of the previous case are removed, or its opened page and stored id would count
        // for this one. The event counter keeps running, which is why a difference is compared
        // below.
        host.opened.clear();
        store().remove("IsGameInstalling");
        store().setInt("CurrentFreeCashGame", c.index);
        statics().IsFreeCashPopupOpened = c.opened;
        int before = downloads;
        controller().OnPopupClicked(c.answer);
        // The popup counts as closed after any of these answers, including those that open
        // nothing.
        EXPECT_FALSE(statics().IsFreeCashPopupOpened);
        EXPECT_EQ(host.opened == Texts{"market://details?id=com.maker.cash"}, c.opens) << c.answer;
        EXPECT_EQ(store().getString("IsGameInstalling") == "com.maker.cash", c.opens);
        EXPECT_EQ(downloads - before, c.opens ? 1 : 0);
    }
}

// The picture is named after the third dot-separated part of the id, with ".jpg" added:
// com.example.racer.pro still gives racer.jpg. A missing or empty third part gives no picture
// address. The store address uses the whole id, where an unescaped "&" or "=" would read as a
// further parameter of the link.
TEST_F(CrossPromotionTest, PictureAndStoreAddressesEscapeTheIds) {
    statics().MoreGamesPngLocation = "https://pics.example/";
    struct Case {
        std::string id, picture, store;
    };
    for (const Case& c : std::vector<Case>{
             {"com.example.racer", "https://pics.example/racer.jpg",
              "market://details?id=com.example.racer"},
             {"com.example.racer.pro", "https://pics.example/racer.jpg",
              "market://details?id=com.example.racer.pro"},
             {"com.example", "", "market://details?id=com.example"},
             {"com.example.", "", "market://details?id=com.example."},
             {"com.x.a/b c", "https://pics.example/a%2Fb%20c.jpg",
              "market://details?id=com.x.a%2Fb%20c"},
             {"a&referrer=evil", "", "market://details?id=a%26referrer%3Devil"},
         }) {
        EXPECT_EQ(ZadaRudozez2015::getPngUrl(*world, c.id), c.picture) << c.id;
        EXPECT_EQ(ZadaRudozez2015::getLinkToUrl(*world, c.id), c.store) << c.id;
    }
}

TEST_F(CrossPromotionTest, MoreGamesOpensTheFacadesLink) {
    game::gameConfigs::statics(*world).MoreAdClickLink = "https://maker.example/games";
    ZadaRudozez2015::moreGames(*world);
    EXPECT_EQ(host.opened, Texts{"https://maker.example/games"});
}

}  // namespace
