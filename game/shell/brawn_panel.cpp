/*
 * Hands the shared video offer a grant of two brawn and the success and failure messages, each in
 * Chinese and English.
 */
#include "game/shell/brawn_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "game/shell/brawn_manager.hpp"

namespace game {

void BrawnPanel::describe(engine::ClassBuilder<BrawnPanel>& c) {
    c.base<VideoOfferDialog>().method("GetBrawn", &BrawnPanel::GetBrawn);
}

void BrawnPanel::GetBrawn() {
    // AddBrawns has no cap, so 9 becomes 11.
    offer("Brawns", [](BrawnManager& wallet) { wallet.AddBrawns(2); },
          {"恭喜成功领取2体力!", "Congratulations on successfully get 2 brawns!"},
          {"领取体力失败!", "Failed to collect brawns!"});
}

}  // namespace game
