/*
 * Builds the main menu: Init wires the buttons to panels and host pages and ties the coin and
 * brawn texts to the wallet. From then on a wallet change redraws both counts through ChangeCoins
 * and ChangeBrawn, while GetBrawn, run from update, writes the timer text and lets the wallet
 * regrow brawn from the elapsed time. The balances themselves live in BrawnManager; the panel only
 * mirrors them.
 */
#include "game/panels/main_panel.hpp"

#include <cstdint>

#include "engine/core/field_codec.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/channel.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/panels/level_panel.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/sounds.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {
constexpr const char* kFirstStart = "FirstForestValue";
}

void MainPanel::describe(engine::ClassBuilder<MainPanel>& c) {
    c.base<BasePanel>()
        .field("coins", &MainPanel::coins)
        .field("brawns", &MainPanel::brawns)
        .field("brawnsTime", &MainPanel::brawnsTime)
        .field("playBtn", &MainPanel::playBtn)
        .field("privacyBtn", &MainPanel::privacyBtn)
        .field("moveBtn", &MainPanel::moveBtn)
        .field("settingBtn", &MainPanel::settingBtn)
        .field("coinsBtn", &MainPanel::coinsBtn)
        .field("brawnBtn", &MainPanel::brawnBtn)
        .field("signBtn", &MainPanel::signBtn)
        .field("shopBtn", &MainPanel::shopBtn)
        .field("turnBtn", &MainPanel::turnBtn)
        .field("girdBtn", &MainPanel::girdBtn)
        .field("BigGiftBtn", &MainPanel::BigGiftBtn)
        .field("debugBtn", &MainPanel::debugBtn)
        .field("timeSpan", &MainPanel::timeSpan)
        .method("ChangeCoins", &MainPanel::ChangeCoins)
        .method("ChangeBrawn", &MainPanel::ChangeBrawn);
}

void MainPanel::Init() {
    engine::World& w = world();
    auto& wallet = BrawnManager::Instance(w);
    // A key that was never stored reads as 0 and counts as a first start. This runs ahead of the
    // two display calls at the end of Init, so they already draw the starting values.
    if (settingsOf(w).getInt(kFirstStart, 0) == 0) wallet.applyFirstStartValues();

    // The callback may run when the panel no longer exists, so it holds a handle instead of `this`
    // and gives up when the handle is empty.
    ClientIdeSystem::Control(w, ClientIde::ChannelInfo,
                             [self = engine::Handle<MainPanel>(this)](const ChannelObj& ch) {
                                 MainPanel* menu = self.get();
                                 if (!menu) return;
                                 if (menu->moveBtn)
                                     menu->moveBtn->gameObject().setActive(ch.moreGames);
                                 if (menu->privacyBtn)
                                     menu->privacyBtn->gameObject().setActive(ch.ysclBtn);
                             });

    // Wired directly, with its own sound call, so that the ad call comes before the sound and the
    // level map.
    if (playBtn)
        playBtn->onClick.add([&w] {
            AdShow::AdStartToGame(w);
            playSound(w, kButtonSound);
            UIManager::Instance(w).ShowPanel<LevelPanel>();
        });
    onClick(privacyBtn, [&w] { AdShow::AdYscl(w); });
    onClick(moveBtn, [&w] { AdShow::AdMore(w); });
    // Panels by name: one not part of this build is logged as missing.
    auto opens = [&w](PanelName panel) {
        // The panel name is copied into the handler because the click comes after `opens` has
        // returned.
        return [&w, panel] { UIManager::Instance(w).ShowPanel(panel); };
    };
    onClick(settingBtn, opens(Panels::SettingPanel));
    onClick(coinsBtn, opens(Panels::GetCoinsPanel));
    onClick(brawnBtn, opens(Panels::BrawnPanel));
    onClick(signBtn, opens(Panels::SignPanel));
    onClick(shopBtn, opens(Panels::ShopPanel));
    onClick(turnBtn, opens(Panels::TurnPanel_New));
    onClick(girdBtn, opens(Panels::GirdPanel));
    onClick(BigGiftBtn, opens(Panels::SummaGiftPanel));
    if (debugBtn) debugBtn->onClick.add(opens(Panels::GirdPanel));  // the silent way in

    // The handler holds a bare `this`, so the connection is kept as a member and must not outlive
    // the panel.
    walletChanged_ = BrawnManager::Instance(w).changed.scoped([this] {
        ChangeCoins();
        ChangeBrawn();
    });
    // Draws the first values without waiting for the wallet to change.
    ChangeCoins();
    ChangeBrawn();
}

void MainPanel::ShowPanel() {
    gameObject().setActive(true);
    AdShow::AdHome(world());
}

void MainPanel::HidePanel(std::function<void()> cellBack) {
    gameObject().setActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

void MainPanel::ChangeCoins() {
    if (coins) coins->text = std::to_string(BrawnManager::Instance(world()).Coins());
}

void MainPanel::ChangeBrawn() {
    auto& wallet = BrawnManager::Instance(world());
    int count = wallet.Brawns();
    if (brawns)
        brawns->text = std::to_string(count) + "/" + std::to_string(BrawnManager::BrawnsMax);
    // Hidden as soon as the count reaches the maximum, shown again one below it.
    if (brawnsTime) brawnsTime->gameObject().setActive(count < BrawnManager::BrawnsMax);
}

void MainPanel::GetBrawn() {
    auto& wallet = BrawnManager::Instance(world());
    timeSpan = wallet.elapsedSinceGrant();
    // Fractions are cut, not rounded: 754.9 becomes 754, shown as "12:34" (754 / 60 = 12, 754 % 60
    // = 34).
    auto whole = static_cast<std::int64_t>(timeSpan);
    if (brawnsTime)
        brawnsTime->text = std::to_string(whole / 60 % 60) + ":" + std::to_string(whole % 60);
    // Comes after the text is written, so a grant made here shows in the timer on the next update.
    wallet.regenerate(timeSpan);
}

}  // namespace game
