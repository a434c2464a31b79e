/*
 * Runs the screen where the player pages through three guns, buys the second or third, and picks
 * one for the mission. What is owned is read from the settings once in start() and then held in k
 * and the two bought flags. The buttons only change those values or the page; update() turns them
 * into what is visible. Select stores the choice and moves on to the level selection.
 */
#include "game/classic/gun_selection.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/scene_objects.hpp"
#include "game/missions/timer.hpp"
#include "game/shell/brawn_manager.hpp"

namespace game {

namespace {

// Kept as a service of the world's scene tree, not in the component, so that i() can reach the
// page from a world alone.
struct GunPage {
    int value = 0;
};

// Pages count from 0, so the three guns are pages 0, 1 and 2.
constexpr int kLastPage = 2;

}  // namespace

void GunSelection::describe(engine::ClassBuilder<GunSelection>& c) {
    c.field("Gun1", &GunSelection::Gun1)
        .field("Gun2", &GunSelection::Gun2)
        .field("Gun3", &GunSelection::Gun3)
        .field("Gun2select", &GunSelection::Gun2select)
        .field("Gun3select", &GunSelection::Gun3select)
        .field("Gun2buy", &GunSelection::Gun2buy)
        .field("Gun3buy", &GunSelection::Gun3buy)
        .field("Prev", &GunSelection::Prev)
        .field("next", &GunSelection::next)
        .field("AdBtn", &GunSelection::AdBtn)
        .field("gnsl", &GunSelection::gnsl)
        .field("k", &GunSelection::k)
        .method("Next", &GunSelection::Next)
        .method("Prevs", &GunSelection::Prevs)
        .method("buy2", &GunSelection::buy2)
        .method("buy3", &GunSelection::buy3)
        .method("Select", &GunSelection::Select)
        .method("back", &GunSelection::back)
        .method("Unlockallguns", &GunSelection::Unlockallguns);
}

// Returns a reference: Next and Prevs change the page by writing through it.
int& GunSelection::i(engine::World& world) {
    return treeOf(world).service<GunPage>().value;
}

// A missing key reads as 0, which means not owned. The stored value replaces whatever content had
// set in k.
void GunSelection::start() {
    AdShow::AdCom(world());
    Timer::levelfailedz(world()) = false;
    engine::SettingsStore& store = settingsOf(world());
    k = store.getInt(kAllGunsKey, 0);
    bought2_ = store.getInt(kBought2Key, 0) == 1;
    bought3_ = store.getInt(kBought3Key, 0) == 1;
}

// Applies the whole state again each time, so a purchase or an unlock needs only to set its flag
// for the buttons to follow.
void GunSelection::update() {
    if (k == kAllGuns) {
        showOwned(Gun2select, Gun2buy);
        showOwned(Gun3select, Gun3buy);
        hide(AdBtn);
    }
    if (bought2_) showOwned(Gun2select, Gun2buy);
    if (bought3_) showOwned(Gun3select, Gun3buy);

    int page = i(world());
    // i() hands out a writable reference, so the page could hold another number; the guns and
    // arrows then stay as they were.
    if (page < 0 || page > kLastPage) return;
    auto shownOn = [](const engine::Handle<engine::GameObject>& object, bool shown) {
        if (object) object->setActive(shown);
    };
    shownOn(Gun1, page == 0);
    shownOn(Gun2, page == 1);
    shownOn(Gun3, page == 2);
    shownOn(Prev, page > 0);
    shownOn(next, page < kLastPage);
}

// The paging buttons hide at the ends; a second tap before they do, or a call
// by name, stays on the last page there is.
void GunSelection::Next() {
    click();
    int& page = i(world());
    page = std::min(page + 1, kLastPage);
    AdShow::AdLevelChoose(world());
}

void GunSelection::Prevs() {
    click();
    int& page = i(world());
    page = std::max(page - 1, 0);
    log().info(std::to_string(page));
    AdShow::AdLevelChoose(world());
}

void GunSelection::buy2() {
    buy(kPrice2, kBought2Key, bought2_);
}

void GunSelection::buy3() {
    buy(kPrice3, kBought3Key, bought3_);
}

// The purchase is stored beside the coins, so the gun stays bought on the next
// visit and after a restart; a gun already owned is not sold twice.
void GunSelection::buy(int price, const char* boughtKey, bool& bought) {
    click();
    if (k == kAllGuns || bought) return;
    BrawnManager& wallet = BrawnManager::Instance(world());
    if (wallet.Coins() < price) return;
    // Set ahead of DelCoins because nothing here flushes the store afterwards; the flush that
    // comes with the coins has to carry this flag too.
    settingsOf(world()).setInt(boughtKey, 1);
    wallet.DelCoins(price);  // one flush for both
    bought = true;
}

// The stored gun number counts from 1, so page 0 is saved as gun 1. It is flushed before the scene
// changes.
void GunSelection::Select() {
    click();
    settingsOf(world()).setInt(MissionKeys::GunNumber, i(world()) + 1);
    settingsOf(world()).flush();
    loadScene(world(), "LevelSelection");
}

void GunSelection::back() {
    click();
    log().info("close");
    loadScene(world(), "Menu");
}

// Capturing `this` works because rewardedVideo runs the reward only while this component still
// exists and is active. The empty first alert means that success brings no message: the buttons
// change at the next update(), once k is set.
void GunSelection::Unlockallguns() {
    rewardedVideo(
        *this, "sign",
        [this] {
            click();
            log().info("Unlockallguns");
            settingsOf(world()).setInt(kAllGunsKey, kAllGuns);
            settingsOf(world()).flush();
            k = kAllGuns;
        },
        {}, kVideoNotFinished);
}

void GunSelection::click() {
    if (gnsl) gnsl->play();
}

// Switches the two buttons together, so an owned gun offers selection and no longer a purchase.
void GunSelection::showOwned(const engine::Handle<engine::GameObject>& select,
                             const engine::Handle<engine::GameObject>& buy) {
    show(select);
    hide(buy);
}

}  // namespace game
