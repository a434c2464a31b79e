/*
 * Offers 1000 coins for a video: the base dialog's offer() takes the payment as a function of the
 * wallet, with the success and failure messages beside it.
 */
#include "game/panels/get_coins_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "game/shell/brawn_manager.hpp"

namespace game {

void GetCoinsPanel::describe(engine::ClassBuilder<GetCoinsPanel>& c) {
    c.base<VideoOfferDialog>().method("GetCoins", &GetCoinsPanel::GetCoins);
}

void GetCoinsPanel::GetCoins() {
    offer("Coins", [](BrawnManager& wallet) { wallet.AddCoins(1000); },
          {"恭喜成功领取1000金币!", "Congratulations on successfully get 1000 coins!"},
          {"领取金币失败!", "Failed to collect coins!"});
}

}  // namespace game
