#include <algorithm>
#include <string>

#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/game_state.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/values.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

namespace {

constexpr int kPromoCoins = 45000;
constexpr int kCoinsCodeCoins = 100000;

}  // namespace

// The host's verdict on a code the player typed ("yes": accepted), then the
// developers' own codes, each compared on its own. A code left empty in the
// settings matches nothing.
void ZadaRudozez2015::onPromoCode(std::string_view text) {
    log().info("promo applied=" + std::string(text));
    auto& store = settingsOf(world());
    if (text == "yes") {
        if (store.getString("IsPromocodeUsed", "").empty()) {
            store.setString("IsPromocodeUsed", "Used");
            toast(world(), "Successfully Promo Code activated..!");
            addToStored(store, GlobalVariables::sTotalCoinsAvaliable, kPromoCoins);
            state().PromoCodeActivated = true;
        } else {
            toast(world(), "Promo Code already used..!");
        }
    } else {
        toast(world(), "Promo Code Invalid..!");
    }

    const ServiceSettings::PromoCodes& codes = ServiceSettings::of(world()).promoCodes;
    auto is = [text](const std::string& code) { return !code.empty() && text == code; };
    if (is(codes.levelCodeA)) store.setInt(GlobalVariables::sTotalUnlockedLevels, 35);
    if (is(codes.tester)) state().TesterEventIm.emit(true);
    if (is(codes.levelCodeB)) store.setInt(GlobalVariables::sTotalUnlockedLevels, 15);
    if (is(codes.coins)) addToStored(store, GlobalVariables::sTotalCoinsAvaliable, kCoinsCodeCoins);
    const std::string& prefix = codes.levelPrefix;
    if (!prefix.empty() && text.find(prefix) != std::string_view::npos) {
        // The level count is what follows the prefix's length, as the code is typed.
        std::string_view tail = text.substr(std::min(prefix.size(), text.size()));
        std::optional<int> levels = decimalInteger(tail);
        if (levels && *levels >= 0)
            store.setInt(GlobalVariables::sTotalUnlockedLevels, *levels);
        else
            log().warning("promo level code without a level count: \"" + std::string(tail) + "\"");
    }
    store.flush();
}

}  // namespace game
