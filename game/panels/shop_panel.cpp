/*
 * Sells guns for coins and records which one is in use. The settings store holds the state of each
 * gun: Buy and Use write to it, flush, and call RefItem, which reads it back and lets each row
 * choose its buttons. A row's press finds the shop through the UI manager and passes its id, which
 * is both the end of the store key and the index into skinItems. Coins live in the wallet, whose
 * change signal keeps the count on screen current.
 */
#include "game/panels/shop_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/missions/game_state.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/sounds.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void SkinItem::describe(engine::ClassBuilder<SkinItem>& c) {
    c.field("id", &SkinItem::id)
        .field("price", &SkinItem::price)
        .field("state", &SkinItem::state)
        .field("priceObj", &SkinItem::priceObj)
        .field("priceText", &SkinItem::priceText)
        .field("buyBtn", &SkinItem::buyBtn)
        .field("UseBtn", &SkinItem::UseBtn)
        .field("UsedBtn", &SkinItem::UsedBtn);
}

void SkinItem::start() {
    if (priceText) priceText->text = "X" + std::to_string(price);
    engine::World& w = world();
    // The handlers copy the id, so a later change to the field does not reach them. The shop is
    // looked up at each press, and without one the press does nothing.
    int gun = id;
    // These two sound before they act.
    if (buyBtn)
        buyBtn->onClick.add([&w, gun] {
            if (auto* shop = UIManager::Instance(w).GetPanel<ShopPanel>()) shop->Buy(gun);
        });
    if (UseBtn)
        UseBtn->onClick.add([&w, gun] {
            if (auto* shop = UIManager::Instance(w).GetPanel<ShopPanel>()) shop->Use(gun);
        });
}

void SkinItem::UpdateState(int newState) {
    state = newState;
    // A state outside 0 to 2 stays in the field but leaves the buttons as they were. Within the
    // range one button shows: 1 shows UseBtn and hides the price.
    if (state < 0 || state > 2) return;
    auto show = [](const auto& handle, bool on) {
        if (handle) handle->gameObject().setActive(on);
    };
    if (priceObj) priceObj->setActive(state == 0);
    show(buyBtn, state == 0);
    show(UseBtn, state == 1);
    show(UsedBtn, state == 2);
}

void ShopPanel::describe(engine::ClassBuilder<ShopPanel>& c) {
    c.base<MenuDialog>()
        .field("coins", &ShopPanel::coins)
        .field("CloseBtn", &ShopPanel::CloseBtn)
        .field("GetCoinsBtn", &ShopPanel::GetCoinsBtn)
        .field("skinItems", &ShopPanel::skinItems)
        .field("SaveSkinName", &ShopPanel::SaveSkinName)
        .method("ChangeCoins", &ShopPanel::ChangeCoins)
        .method("ChangeBrawn", &ShopPanel::ChangeBrawn)
        .method("RefItem", &ShopPanel::RefItem);
}

void ShopPanel::Init() {
    engine::World& w = world();
    ChangeCoins();
    // The connection is kept in a member because its callback captures this and must not outlive
    // the panel. It reports changes only, so the call above sets the first value.
    walletChanged_ = BrawnManager::Instance(w).changed.scoped([this] { ChangeCoins(); });
    onClick(CloseBtn, [&w] { UIManager::Instance(w).HidePanel<ShopPanel>(); });
    onClick(GetCoinsBtn, [&w] { UIManager::Instance(w).ShowPanel(Panels::GetCoinsPanel); });
    // The first gun is owned and in use from the first visit on.
    for (const auto& item : skinItems) {
        if (!item) continue;
        // A missing key reads as 0, so this runs while nothing is stored for gun 0. Once 1 or 2 is
        // there, a later visit leaves the player's choice alone.
        if (item->id == 0 && storedState(*item) == 0) {
            settingsOf(w).setInt(keyOf(*item), 2);
            settingsOf(w).setInt(kCurrentSkinNum, 0);
            settingsOf(w).flush();
        }
        item->UpdateState(storedState(*item));
    }
}

void ShopPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(BrawnManager::Instance(world()).Coins());
}

std::string ShopPanel::keyOf(const SkinItem& item) const {
    // With the default prefix, gun 3 is kept under RunItemSkin_Gun3. Another SaveSkinName would no
    // longer find the guns stored under the old one.
    return SaveSkinName + std::to_string(item.id);
}

int ShopPanel::storedState(const SkinItem& item) const {
    return settingsOf(world()).getInt(keyOf(item), 0);
}

SkinItem* ShopPanel::row(int id) const {
    // The id indexes the list directly, so the list must be in id order. Null comes back for an id
    // out of range and for an empty entry, and the callers test for it.
    if (id < 0 || id >= static_cast<int>(skinItems.size())) return nullptr;
    return skinItems[id].get();
}

// A purchase does not put the gun to use.
void ShopPanel::Buy(int id) {
    engine::World& w = world();
    playSound(w, kButtonSound);
    SkinItem* item = row(id);
    if (!item) return;
    auto& wallet = BrawnManager::Instance(w);
    // Exactly the price is enough: at a price of 500, 500 coins buy the gun, while 499 open the
    // free-coins panel and write nothing.
    if (wallet.Coins() < item->price) {
        UIManager::Instance(w).ShowPanel(Panels::GetCoinsPanel);
        return;
    }
    wallet.DelCoins(item->price);
    settingsOf(w).setInt(keyOf(*item), 1);
    settingsOf(w).flush();
    RefItem();
}

void ShopPanel::Use(int id) {
    engine::World& w = world();
    AdShow::AdLevelChoose(w);
    playSound(w, kButtonSound);
    SkinItem* chosen = row(id);
    if (!chosen) return;
    // Guns in use drop to owned before the chosen one is raised, so one listed gun at most holds
    // 2. With gun 0 in use, choosing gun 2 leaves gun 0 at 1 and gun 2 at 2. In the other order
    // the loop would drop the chosen gun as well.
    for (const auto& item : skinItems)
        if (item && storedState(*item) == 2) settingsOf(w).setInt(keyOf(*item), 1);
    settingsOf(w).setInt(keyOf(*chosen), 2);
    // Both keys take the same id and must change together.
    settingsOf(w).setInt(kCurrentSkinNum, chosen->id);
    settingsOf(w).setInt(MissionKeys::GunNumber, chosen->id);
    settingsOf(w).flush();
    RefItem();
}

void ShopPanel::RefItem() {
    for (const auto& item : skinItems)
        if (item) item->UpdateState(storedState(*item));
}

}  // namespace game
