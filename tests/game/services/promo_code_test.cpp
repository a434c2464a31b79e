/*
 * Feeds texts to the controller's onPromoCode and checks what they change in the store, the
 * statics, the toasts and the push tags. A text is handled both as the host's verdict, where "yes"
 * pays coins, and as one of the codes from the settings, which unlock levels, pay coins or tag a
 * tester. The codes used here come from testSettings() in the fixture.
 */
#include <gtest/gtest.h>

#include <limits>

#include "game/services/push_notificator.hpp"
#include "game/services/push_service.hpp"
#include "services_fixture.hpp"

namespace {

using services_test::ServicesTest;
using Toasts = std::vector<std::string>;

using services_test::kCoins;
constexpr const char* kLevels = "UnloackedLevelsCount";

class PromoCodeTest : public ServicesTest {
protected:
    // controller() ticks a frame once both objects exist, so the facade is there from its first
    // frame on.
    PromoCodeTest() {
        facade();
        controller();
    }
    void promo(std::string_view text) { controller().onPromoCode(text); }
    Toasts& toasts() { return facade().toasts; }
};

TEST_F(PromoCodeTest, TheHostsVerdictPaysOncePerInstall) {
    promo("yes");
    promo("yes");
    EXPECT_EQ(toasts(),
              (Toasts{"Successfully Promo Code activated..!", "Promo Code already used..!"}));
    EXPECT_EQ(store().getInt(kCoins), 45000);
    EXPECT_EQ(store().getString("IsPromocodeUsed"), "Used");
    EXPECT_TRUE(statics().PromoCodeActivated);
    EXPECT_TRUE(logged->contains("promo applied=yes"));

    // A new run of the same install.
    statics().PromoCodeActivated = false;
    // The static flag was reset, so it is the stored "Used" that refuses the second payment.
    promo("yes");
    EXPECT_EQ(store().getInt(kCoins), 45000);
    EXPECT_FALSE(statics().PromoCodeActivated);
}

TEST_F(PromoCodeTest, DevelopersCodesUnlockLevelsOrPayAndAreStillInvalidVerdicts) {
    struct Case {
        std::string text;
        int levels;  // -1: not stored
        int coins;
    };
    for (const Case& c :
         std::vector<Case>{{"LEVELA35", 35, 0},
                           {"LEVELB15", 15, 0},
                           {"COINSCODE1000", -1, 100000},
                           {"LEVEL1_12", 12, 0},
                           {"xxLEVEL1_12", -1, 0},  // what follows the 7th is "1_12"
                           {"levela35", -1, 0},
                           {"", -1, 0}}) {
        // Coins add up and level counts persist, so each case needs an empty store.
        store().removeAll();
        toasts().clear();
        promo(c.text);
        EXPECT_EQ(toasts(), Toasts{"Promo Code Invalid..!"}) << c.text;
        // The default of -1 tells a count that was not stored from a stored 0.
        EXPECT_EQ(store().getInt(kLevels, -1), c.levels) << c.text;
        EXPECT_EQ(store().getInt(kCoins), c.coins) << c.text;
    }
}

TEST_F(PromoCodeTest, ALevelCountThatIsNotANumberLeavesTheStoredCountAndSaysSo) {
    store().setInt(kLevels, 4);
    // Missing, not numeric, negative, followed by letters, and too large for an int, up to 5000
    // digits.
    for (std::string tail :
         std::vector<std::string>{"", "x", "-3", "12abc", "99999999999", std::string(5000, '9')}) {
        logged->clear();
        promo("LEVEL1_" + tail);
        EXPECT_EQ(store().getInt(kLevels), 4) << tail;
        EXPECT_TRUE(logged->contains("promo level code without a level count: \"" + tail + "\""))
            << tail;
    }
}

TEST_F(PromoCodeTest, CoinsNeverWrapAround) {
    // The code pays 100000 with room for just 10, so the sum stops at the largest int.
    store().setInt(kCoins, std::numeric_limits<int>::max() - 10);
    promo("COINSCODE1000");
    EXPECT_EQ(store().getInt(kCoins), std::numeric_limits<int>::max());
}

TEST_F(PromoCodeTest, WithoutAFacadeTheToastsAreSkippedAndTheRestHappens) {
    world->destroy(&facade().gameObject());
    // The frame lets the destruction finish before the codes arrive.
    frame();
    promo("yes");
    promo("LEVELA35");
    EXPECT_EQ(store().getInt(kCoins), 45000);
    EXPECT_EQ(store().getInt(kLevels), 35);
}

TEST_F(PromoCodeTest, CodesLeftEmptyInTheSettingsMatchNothing) {
    game::ServiceSettings none;
    game::ServiceSettings::use(*world, none);
    // An empty text equals an unset code, and an empty prefix is found in any text, so unset codes
    // have to be ruled out before comparing.
    promo("");
    promo("LEVEL1_12");
    EXPECT_FALSE(store().has(kLevels));
    EXPECT_FALSE(store().has(kCoins));
}

TEST_F(PromoCodeTest, TheTesterCodeTagsTheDeviceForPush) {
    world->createObject("PushNotificator")->addComponent<game::PushNotificator>();
    // The notificator registers during this frame, ahead of the tag.
    frame();
    promo("TESTERCODES");
    EXPECT_EQ(game::PushService::of(*world).tags().at("testerzorva"), "1");
    EXPECT_TRUE(logged->contains("I'm tester.."));
}

}  // namespace
