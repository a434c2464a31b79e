/*
 * Connects the push service to the game's stored progress. start hands the service its ids and a
 * handler, and ties the tester event to a tag sent to the service. HandleNotification turns the
 * data of a notification into coins or an unlocked item, written to the settings store, or else
 * just logs it. Values from a notification are checked before they change anything stored. The
 * reminder functions work on the class's static state and need no instance.
 */
#include "game/services/push_notificator.hpp"

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/text_args.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/values.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

namespace {

constexpr const char* kWeeklyId = "wklyNotificationID";

// "500" adds 500 to the stored coins and shows a toast. A negative value, or one that cannot be
// read as a number, leaves the coins alone and is only logged.
void payCoins(engine::World& world, const std::string& value) {
    std::optional<int> coins = decimalInteger(value);
    if (!coins || *coins < 0) {
        treeOf(world).log().warning("push coins is not a number of coins: \"" + value + "\"");
        return;
    }
    addToStored(settingsOf(world), GlobalVariables::sTotalCoinsAvaliable, *coins);
    toast(world, value + " Coins added successfully..");
}

void unlockItem(engine::World& world, const std::string& value) {
    auto& store = settingsOf(world);
    // When nothing is stored yet the default string is the starting point, and the whole changed
    // string is then written back.
    std::string unlocked = store.getString(GlobalVariables::sTrainsUnlockedString,
                                           GlobalVariables::kTrainsUnlockedDefault);
    std::optional<int> index = decimalInteger(value);
    // The string has one character for each item, counted from 0: in a string of five, "4" is the
    // last valid value and "5" is refused.
    if (!index || *index < 0 || std::size_t(*index) >= unlocked.size()) {
        treeOf(world).log().warning("push train is not an item of \"" + unlocked + "\": \"" +
                                    value + "\"");
        return;
    }
    // Value "2" turns "10000" into "10100". An item that is already unlocked stays so, and
    // repeating the message changes nothing.
    unlocked[std::size_t(*index)] = '1';
    store.setString(GlobalVariables::sTrainsUnlockedString, unlocked);
    store.flush();
    treeOf(world).log().info("trains push data " + unlocked);
}

// Missing data is written as null, which keeps it apart in the log from data that is present but
// empty, written as {}.
std::string described(const std::optional<PushData>& data) {
    return data ? nlohmann::json(*data).dump() : "null";
}

}  // namespace

void PushNotificator::describe(engine::ClassBuilder<PushNotificator>& c) {
    c.call("imtester", boolArgument(&PushNotificator::imtester));
}

PushNotificator::Statics& PushNotificator::statics(engine::World& world) {
    return treeOf(world).service<Statics>();
}

void PushNotificator::start() {
    const ServiceSettings::Push& ids = ServiceSettings::of(world()).push;
    PushSdk& sdk = PushSdk::of(world());
    engine::World& w = world();
    // The handler captures the world and not this component, so notifications are still handled
    // after the component is gone. The world has to outlive the handler.
    sdk.init(ids.appId, ids.senderNumber,
             [&w](const PushNotification& n) { HandleNotification(w, n); });
    sdk.enableVibrate(false);
    sdk.enableInAppAlert(false);
    // The tester event is held in another class's statics and can outlast this component, so the
    // listener goes through a handle and checks it.
    engine::Handle<PushNotificator> self = this;
    ZadaRudozez2015::statics(world()).TesterEventIm.connect([self](bool iam) {
        if (self) self->imtester(iam);
    });
}

void PushNotificator::imtester(bool iam) {
    log().info(iam ? "I'm tester.." : "I'm Not tester..");
    setPushTag(world(), kTesterTag, iam ? "1" : "0");
}

void PushNotificator::setPushTag(engine::World& world, std::string key, std::string value) {
    PushSdk::of(world).sendTag(std::move(key), std::move(value));
}

// Pays only for a notification the player opened from outside the game.
void PushNotificator::HandleNotification(engine::World& world,
                                         const PushNotification& notification) {
    treeOf(world).log().info(notification.message);
    const std::optional<PushData>& data = notification.data;
    if (data && !notification.isActive) {
        // The two keys are independent: data with both pays the coins first and then unlocks the
        // item, and data with neither changes nothing.
        if (auto coins = data->find("coins"); coins != data->end()) payCoins(world, coins->second);
        if (auto train = data->find("train"); train != data->end())
            unlockItem(world, train->second);
        return;
    }
    treeOf(world).log().info("Push Opened=additiondataw=" + described(data) +
                             " isActive=" + (notification.isActive ? "true" : "false"));
}

void PushNotificator::ShowLocalNotification(engine::World& world, int seconds) {
    for (int i = 0; i < 5; ++i) ShowwklylNotification(world, seconds);
}

void PushNotificator::ShowwklylNotification(engine::World& world, int) {
    Statics& s = statics(world);
    int pick = randomOf(world).range(0, static_cast<int>(s.localNotifList.size()));
    treeOf(world).log().info("reminder " + std::to_string(pick));
    // With no stored id the value already in the static state is kept.
    if (settingsOf(world).has(kWeeklyId))
        s.wklyNotificationID = settingsOf(world).getInt(kWeeklyId);
}

}  // namespace game
