#include "game/panels/main_panel.hpp"

#include "engine/core/field_codec.hpp"

#include <cstdint>

#include "engine/world/world.hpp"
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
    if (w.settings().getInt(kFirstStart, 0) == 0) wallet.applyFirstStartValues();

    ClientIdeSystem::Control(w, ClientIde::ChannelInfo,
                             [self = engine::Handle<MainPanel>(this)](const ChannelObj& ch) {
                                 MainPanel* menu = self.get();
                                 if (!menu) return;
                                 if (menu->moveBtn)
                                     menu->moveBtn->gameObject().setActive(ch.moreGames);
                                 if (menu->privacyBtn)
                                     menu->privacyBtn->gameObject().setActive(ch.ysclBtn);
                             });

    if (playBtn)
        playBtn->onClick.add([&w] {
            AdShow::AdStartToGame(w);
            playSound(w, kButtonSound);
            UIManager::Instance(w).ShowPanel<LevelPanel>();
        });
    onClick(privacyBtn, [&w] { AdShow::AdYscl(w); });
    onClick(moveBtn, [&w] { AdShow::AdMore(w); });
    // Panels by class name: one not part of this build is logged as missing.
    auto opens = [&w](const char* panel) {
        return [&w, panel] { UIManager::Instance(w).ShowPanel(panel); };
    };
    onClick(settingBtn, opens("SettingPanel"));
    onClick(coinsBtn, opens("GetCoinsPanel"));
    onClick(brawnBtn, opens("BrawnPanel"));
    onClick(signBtn, opens("SignPanel"));
    onClick(shopBtn, opens("ShopPanel"));
    onClick(turnBtn, opens("TurnPanel_New"));
    onClick(girdBtn, opens("GirdPanel"));
    onClick(BigGiftBtn, opens("SummaGiftPanel"));
    if (debugBtn) debugBtn->onClick.add(opens("GirdPanel"));  // the silent way in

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
    if (brawnsTime) brawnsTime->gameObject().setActive(count < BrawnManager::BrawnsMax);
}

void MainPanel::GetBrawn() {
    auto& wallet = BrawnManager::Instance(world());
    timeSpan = wallet.elapsedSinceGrant();
    auto whole = static_cast<std::int64_t>(timeSpan);
    if (brawnsTime)
        brawnsTime->text = std::to_string(whole / 60 % 60) + ":" + std::to_string(whole % 60);
    if (wallet.regenerate(timeSpan)) ChangeBrawn();
}

}  // namespace game
