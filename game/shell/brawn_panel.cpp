#include "game/shell/brawn_panel.hpp"

#include "engine/core/world.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/panels/main_panel.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/sounds.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void BrawnPanel::describe(engine::ClassBuilder<BrawnPanel>& c) {
    c.base<MenuDialog>()
        .field("noBtn", &BrawnPanel::noBtn)
        .field("freeBtn", &BrawnPanel::freeBtn)
        .method("GetBrawn", &BrawnPanel::GetBrawn);
}

void BrawnPanel::Init() {
    if (noBtn)
        noBtn->onClick.add([this] {
            UIManager::Instance(world()).HidePanel<BrawnPanel>();
            playSound(world(), kButtonSound);
        });
    if (freeBtn)
        freeBtn->onClick.add([this] {
            GetBrawn();
            playSound(world(), kButtonSound);
        });
}

void BrawnPanel::GetBrawn() {
    engine::World& w = world();
    ClientIdeSystem::Control(w, ClientIde::TestVideo, "Brawns", [&w](bool watched) {
        if (!watched) {
            AdShow::AdAlert(w, "领取体力失败!", "Failed to collect brawns!");
            return;
        }
        BrawnManager::Instance(w).AddBrawns(2);
        auto& ui = UIManager::Instance(w);
        if (auto* menu = ui.GetPanel<MainPanel>()) menu->ChangeBrawn();
        if (auto* shop = ui.GetPanel("ShopPanel")) shop->gameObject().sendMessage("ChangeBrawn");
        ui.HidePanel<BrawnPanel>();
        AdShow::AdAlert(w, "恭喜成功领取2体力!", "Congratulations on successfully get 2 brawns!");
    });
}

}  // namespace game
