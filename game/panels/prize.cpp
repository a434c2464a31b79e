/*
 * Turns a drawn prize into a log line, a wallet payment and a reward tip. The steps are
 * independent: announce pays nothing, so a caller that wants both must also call pay.
 */
#include "game/panels/prize.hpp"

#include "game/panels/tips_panel.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

std::string rewardLine(const Prize& prize) {
    return "奖励" + std::to_string(prize.amount) + (prize.type == Prize::Brawn ? "体力" : "金币");
}

void pay(engine::World& world, const Prize& prize) {
    auto& wallet = BrawnManager::Instance(world);
    if (prize.type == Prize::Brawn)
        wallet.AddBrawns(prize.amount);
    else
        wallet.AddCoins(prize.amount);
}

// When no tip panel opens, `collected` runs at once, so whatever the caller does next is not held
// up.
void announce(engine::World& world, const Prize& prize, std::function<void()> collected) {
    if (TipsPanel* tip = UIManager::Instance(world).ShowPanel<TipsPanel>())
        tip->UpdateContext(prize.type, prize.amount, std::move(collected));
    else if (collected)
        collected();
}

}  // namespace game
