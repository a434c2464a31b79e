/*
 * Checks the path of a push notification from its delivery to the coins and items it pays.
 * PushNotificator registers with the world's push service in its first frame; from then on
 * deliver() leads to its handler, which logs each notification and pays from the data of opened
 * ones. Coins and items live in the settings store, and the facade shows the toast. A host may put
 * its own PushSdk in place of the built-in service.
 */
#include <gtest/gtest.h>

#include "game/services/push_notificator.hpp"
#include "game/services/push_service.hpp"
#include "services_fixture.hpp"

namespace {

using game::PushData;
using game::PushService;
using services_test::ServicesTest;
using Texts = std::vector<std::string>;

using services_test::kCoins;
constexpr const char* kItems = "UnlockedTrainString";

class PushTest : public ServicesTest {
protected:
    PushTest() {
        facade();
        world->createObject("PushNotificator")->addComponent<game::PushNotificator>();
        frame();
    }
    // The final false marks a notification opened from outside the running game; those delivered
    // with true are not paid.
    void opened(PushData data) { service().deliver({"hello", std::move(data), false}); }
    PushService& service() { return PushService::of(*world); }
};

TEST_F(PushTest, RegistersWithTheSettingsAndSwitchesVibrationAndAlertsOff) {
    EXPECT_TRUE(service().registered());
    EXPECT_EQ(service().appId(), "11111111-2222-3333-4444-555555555555");
    EXPECT_EQ(service().senderNumber(), "123456789012");
    EXPECT_FALSE(service().vibrate());
    EXPECT_FALSE(service().inAppAlert());
}

TEST_F(PushTest, AnOpenedNotificationPaysItsCoinsThenItsItem) {
    store().setInt(kCoins, 20);
    opened({{"coins", "500"}, {"train", "3"}});
    EXPECT_EQ(store().getInt(kCoins), 520);
    // Items are a row of digits indexed from 0: "3" turns the fourth digit to 1, next to the first
    // one, which is open from the start.
    EXPECT_EQ(store().getString(kItems), "1001000000");
    EXPECT_EQ(facade().toasts, Texts{"500 Coins added successfully.."});
    EXPECT_TRUE(logged->contains("hello"));
    EXPECT_TRUE(logged->contains("trains push data 1001000000"));

    opened({{"coins", "500"}});  // the same one again pays again
    EXPECT_EQ(store().getInt(kCoins), 1020);
    // Item 0 is already open, and a key that is neither coins nor train is ignored.
    opened({{"train", "0"}, {"other", "9"}});
    EXPECT_EQ(store().getString(kItems), "1001000000");
}

TEST_F(PushTest, ANotificationInTheForegroundOrWithoutDataOnlyLogs) {
    service().deliver({"playing", PushData{{"coins", "500"}}, true});
    service().deliver({"bare", std::nullopt, false});
    EXPECT_FALSE(store().has(kCoins));
    EXPECT_TRUE(logged->contains("Push Opened=additiondataw={\"coins\":\"500\"} isActive=true"));
    EXPECT_TRUE(logged->contains("Push Opened=additiondataw=null isActive=false"));
}

TEST_F(PushTest, ValuesThatAreNotCoinsOrItemsChangeNothingAndSaySo) {
    store().setInt(kCoins, 7);
    store().setString(kItems, "10");
    // Both values are wrong in each round and both messages are expected, so bad coins do not stop
    // the item from being looked at.
    for (std::string bad : {"lots", "-5", "2.5", "99999999999", "", "true"}) {
        logged->clear();
        opened({{"coins", bad}, {"train", bad}});
        EXPECT_EQ(store().getInt(kCoins), 7) << bad;
        EXPECT_EQ(store().getString(kItems), "10") << bad;
        EXPECT_TRUE(logged->contains("push coins is not a number of coins: \"" + bad + "\""));
        EXPECT_TRUE(logged->contains("push train is not an item of \"10\": \"" + bad + "\""));
    }
    // A proper number, but "10" has just the positions 0 and 1.
    opened({{"train", "2"}});
    EXPECT_EQ(store().getString(kItems), "10");
    EXPECT_TRUE(facade().toasts.empty());
}

TEST_F(PushTest, TheDataArrivesAsJsonWithNumbersAsTheirDigits) {
    // Texts lose their quotes, while nested values and booleans are kept as compact JSON.
    auto data =
        game::readPushData(R"({"coins": 500, "train": "3", "deep": {"a": [1]}, "yes": true})");
    ASSERT_TRUE(data);
    EXPECT_EQ(
        *data,
        (PushData{{"coins", "500"}, {"train", "3"}, {"deep", R"({"a":[1]})"}, {"yes", "true"}}));
    // Valid JSON that is not an object is refused too, as is text after the closing brace.
    for (const char* bad : {"", "[1]", "\"x\"", "{", "{\"a\":1}x"})
        EXPECT_FALSE(game::readPushData(bad)) << bad;
}

TEST(PushService, NotificationsBeforeRegistrationWaitForTheHandler) {
    // PushTest registers in its constructor, so this test builds the game itself to deliver before
    // that. The notification is held and pays its 5 coins once the handler is there.
    services_test::ServicesGame game;
    game::PushService& service = PushService::of(*game.world);
    service.deliver({"early", PushData{{"coins", "5"}}, false});
    EXPECT_FALSE(game.store().has(kCoins));
    game.world->createObject("PushNotificator")->addComponent<game::PushNotificator>();
    game.frame();
    EXPECT_EQ(game.store().getInt(kCoins), 5);
}

TEST(PushService, AHostsOwnServiceTakesTheRegistrationAndTags) {
    // Records the app id and the tags in one list, so that their order can be checked as well.
    struct HostPush : game::PushSdk {
        void init(std::string appId, std::string, game::PushHandler) override {
            ids.push_back(appId);
        }
        void enableVibrate(bool) override {}
        void enableInAppAlert(bool) override {}
        void sendTag(std::string key, std::string value) override {
            ids.push_back(key + "=" + value);
        }
        Texts ids;
    } hosts;
    // Declared after hosts and so destroyed before it: the world is given a plain pointer to
    // hosts, which must outlive it.
    services_test::ServicesGame game;
    // This has to come before the notificator's first frame, in which the registration happens.
    game::PushSdk::use(*game.world, &hosts);
    game.world->createObject("PushNotificator")->addComponent<game::PushNotificator>();
    game.frame();
    game.controller().onPromoCode("TESTERCODES");
    EXPECT_EQ(hosts.ids, (Texts{"11111111-2222-3333-4444-555555555555", "testerzorva=1"}));
    EXPECT_FALSE(PushService::of(*game.world).registered());
}

TEST_F(PushTest, RemindersArePickedButNotScheduled) {
    store().setInt("wklyNotificationID", 9);
    game::PushNotificator::ShowLocalNotification(*world, 60);
    int picks = 0;
    // The picks are visible in the log alone, so its lines are counted; true adds 1.
    for (const auto& line : logged->lines()) picks += line.starts_with("reminder ");
    EXPECT_EQ(picks, 5);
    EXPECT_EQ(game::PushNotificator::statics(*world).wklyNotificationID, 9);
    EXPECT_EQ(game::PushNotificator::statics(*world).localNotifList.size(), 4u);
}

}  // namespace
