#include "game/panels/get_coins_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/world/world.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void GetCoinsPanel::describe(engine::ClassBuilder<GetCoinsPanel>& c) {
    c.base<MenuDialog>()
        .field("noBtn", &GetCoinsPanel::noBtn)
        .field("freeBtn", &GetCoinsPanel::freeBtn)
        .method("GetCoins", &GetCoinsPanel::GetCoins);
}

void GetCoinsPanel::Init() {
    onClick(noBtn, [this] { UIManager::Instance(world()).HidePanel<GetCoinsPanel>(); });
    onClick(freeBtn, [this] { GetCoins(); });
}

void GetCoinsPanel::GetCoins() {
    engine::World& w = world();
    rewardedVideo(*this, "Coins",
                  [&w] {
                      // The menu's and the shop's coin displays follow the wallet.
                      BrawnManager::Instance(w).AddCoins(1000);
                      UIManager::Instance(w).HidePanel<GetCoinsPanel>();
                  },
                  {"恭喜成功领取1000金币!", "Congratulations on successfully get 1000 coins!"},
                  {"领取金币失败!", "Failed to collect coins!"});
}

}  // namespace game
