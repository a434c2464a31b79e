/*
 * Sets up the cross-promotion controller and the state shared around it. Waking publishes the
 * instance and settles whether this is a first run; starting then seeds missing values and counts
 * the launch. The static state lives in the world's scene tree, so the static operations work from
 * a world alone, without an instance.
 */
#include "game/services/zada_rudozez2015.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/resources/resources.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/game_state.hpp"
#include "game/services/game_configs.hpp"

namespace game {

// Names must match what the host and content send, since messages are looked up by these strings.
// The static operations take a world, not an instance, so small lambdas pass the receiving
// component's world on.
void ZadaRudozez2015::describe(engine::ClassBuilder<ZadaRudozez2015>& c) {
    using Z = ZadaRudozez2015;
    c.field("_GPGSSpr", &Z::_GPGSSpr)
        .method("myreferrer", &Z::myreferrer)
        .method("OnEmail", &Z::OnEmail)
        .method("onPromoCode", &Z::onPromoCode)
        .method("setMoreGames", &Z::setMoreGames)
        .method("onMenuPageAdEvent", &Z::onMenuPageAdEvent)
        .method("onLevelCompletePageAdEvent", &Z::onLevelCompletePageAdEvent)
        .method("onLevelFailPageAdEvent", &Z::onLevelFailPageAdEvent)
        .method("onIngamePageEvent", &Z::onIngamePageEvent)
        .method("onOthersPageAdEvent", &Z::onOthersPageAdEvent)
        .method("fbdone", &Z::fbdone)
        .method("OnPopupClicked", &Z::OnPopupClicked)
        .method("authenticationSucceededEvent", &Z::authenticationSucceededEvent)
        .method("userSignedOutEvent", &Z::userSignedOutEvent)
        .method("HandleauthenticationFailedEvent", &Z::HandleauthenticationFailedEvent)
        .method("loadSnapshotFailedEvent", &Z::loadSnapshotFailedEvent)
        .method("saveSnapshotSucceededEvent", &Z::saveSnapshotSucceededEvent)
        .method("saveSnapshotFailedEvent", &Z::saveSnapshotFailedEvent)
        .method("finishedSharingEvent", &Z::finishedSharingEvent)
        .method("OnRateClicked", &Z::OnRateClicked)
        .method("trythis", &Z::trythis)
        // The static cross-promotion operations, for a menu, a host or a script.
        .call("refreshNewGameData", [](Z& z) { refreshNewGameData(z.world()); })
        .call("downLoadNewGame", [](Z& z) { downLoadNewGame(z.world()); })
        .call("cliamNow", [](Z& z) { cliamNow(z.world()); })
        .call("moreGames", [](Z& z) { moreGames(z.world()); });
}

ZadaRudozez2015::Statics& ZadaRudozez2015::statics(engine::World& world) {
    return treeOf(world).service<Statics>();
}

ZadaRudozez2015::Statics& ZadaRudozez2015::state() const {
    return statics(world());
}

// Null when the world has no facade, and otherwise whatever the facade holds, so callers must test
// the result.
const ConfigDocument* ZadaRudozez2015::document() const {
    gameConfigs* facade = gameConfigs::mee(world());
    return facade ? facade->xmlDoc() : nullptr;
}

void ZadaRudozez2015::awake() {
    // The latest instance to wake takes the handle over from an earlier one.
    state().mee = this;
    tree().dontDestroyOnLoad(gameObject());
    auto& store = settingsOf(world());
    // The first-run values need no flush of their own: the next one carries them, and
    // a start that ends before it only counts again.
    if (store.has("newuser"))
        state().isNewUser = false;
    else
        store.setString("newuser", "false");
}

void ZadaRudozez2015::start() {
    auto& store = settingsOf(world());
    if (store.has("GivenLives") && !store.has("Limit") && !store.has("VelmorCurrentVersion")) {
        store.setFloat("Limit", 24.0f);
        store.setFloat("KorbexplusCurrentVersion", 1.1f);
    }
    // Tests for presence, not for zero: a player who has spent all coins keeps 0 and is not given
    // the starting 10 again.
    auto seed = [&](const char* key, int value) {
        if (!store.has(key)) store.setInt(key, value);
    };
    seed(GameEnums::Distance, 0);
    seed(GameEnums::Coins, 10);
    seed(GameEnums::Keys, 3);
    seed(GameEnums::missionsUnlocked, 1);
    // Counts this launch as well, so the first one stores 1.
    store.setInt("gameOpenCount", store.getInt("gameOpenCount", 0) + 1);
    // The first start stores 1 and each later start adds one, giving 2 on the second.
    store.setInt("fbloginandinvite",
                 store.has("fbloginandinvite") ? store.getInt("fbloginandinvite", 1) + 1 : 1);
}

// The flag is ignored; listeners are told only that the event happened, whichever value was
// passed.
void ZadaRudozez2015::ShouldUpdateXML(engine::World& world, bool) {
    statics(world).UpdateXMLEvent.emit();
}

// Emits through the world's static state, so it also works while no controller exists; with no
// listeners connected, nothing follows.
void ZadaRudozez2015::SetSkipLevel(engine::World& world) {
    statics(world).CheckSkipLevelEvent.emit();
}

}  // namespace game
