#include "game/shell/brawn_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/world/world.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void BrawnPanel::describe(engine::ClassBuilder<BrawnPanel>& c) {
    c.base<MenuDialog>()
        .field("noBtn", &BrawnPanel::noBtn)
        .field("freeBtn", &BrawnPanel::freeBtn)
        .method("GetBrawn", &BrawnPanel::GetBrawn);
}

void BrawnPanel::Init() {
    onClick(noBtn, [this] { UIManager::Instance(world()).HidePanel<BrawnPanel>(); });
    onClick(freeBtn, [this] { GetBrawn(); });
}

void BrawnPanel::GetBrawn() {
    engine::World& w = world();
    rewardedVideo(*this, "Brawns",
                  [&w] {
                      // The menu's and the shop's brawn displays follow the wallet.
                      BrawnManager::Instance(w).AddBrawns(2);
                      UIManager::Instance(w).HidePanel<BrawnPanel>();
                  },
                  {"恭喜成功领取2体力!", "Congratulations on successfully get 2 brawns!"},
                  {"领取体力失败!", "Failed to collect brawns!"});
}

}  // namespace game
