#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/menu_dialog.hpp"

namespace game {

// Stored state of gun id under this prefix + id: 0 not owned, 1 owned, 2 in use.
inline constexpr const char* kGunSkinKey = "RunItemSkin_Gun";
inline constexpr const char* kCurrentSkinNum = "CurrentSkinNum";

// One gun of the shop: its price, and the buy, use and in-use buttons that
// show by its state.
class SkinItem : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SkinItem>& c);

    int id = 0;  // the gun, and the row's place in the shop's list
    int price = 0;
    int state = 0;  // 0 not owned, 1 owned, 2 in use
    engine::Handle<engine::GameObject> priceObj;
    engine::Handle<engine::Text> priceText;
    engine::Handle<engine::Button> buyBtn;
    engine::Handle<engine::Button> UseBtn;
    engine::Handle<engine::Button> UsedBtn;

    void UpdateState(int newState);

protected:
    void start() override;
};

// The gun shop: guns bought with coins, and the one put to use is the gun
// the shooting missions give the player. Owning is for good. A gun the
// player cannot afford opens the free-coins panel instead.
class ShopPanel : public MenuDialog {
public:
    static void describe(engine::ClassBuilder<ShopPanel>& c);

    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Button> CloseBtn;
    engine::Handle<engine::Button> GetCoinsBtn;
    std::vector<engine::Handle<SkinItem>> skinItems;  // entry i is gun i
    std::string SaveSkinName = kGunSkinKey;

    void Init() override;

    // The wallet's displays; coins follow its change signal from Init on.
    void ChangeCoins();
    void ChangeBrawn() {}
    void Buy(int id);
    void Use(int id);
    void RefItem();

private:
    std::string keyOf(const SkinItem& item) const;
    int storedState(const SkinItem& item) const;
    SkinItem* row(int id) const;

    engine::Connection walletChanged_;
};

}  // namespace game
