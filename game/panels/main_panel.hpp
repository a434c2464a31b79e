#pragma once

#include "engine/core/signal.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The hub: coins, brawn with its regrowth timer, and the ways on to every
// other front-end panel and the host's pages. Brawn regrows only while it is
// on screen.
class MainPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<MainPanel>& c);

    engine::Handle<engine::Text> coins;
    engine::Handle<engine::Text> brawns;
    engine::Handle<engine::Text> brawnsTime;  // shown only while brawn is below the maximum
    engine::Handle<engine::Button> playBtn;
    engine::Handle<engine::Button> privacyBtn;
    engine::Handle<engine::Button> moveBtn;
    engine::Handle<engine::Button> settingBtn;
    engine::Handle<engine::Button> coinsBtn;
    engine::Handle<engine::Button> brawnBtn;
    engine::Handle<engine::Button> signBtn;
    engine::Handle<engine::Button> shopBtn;
    engine::Handle<engine::Button> turnBtn;
    engine::Handle<engine::Button> girdBtn;
    engine::Handle<engine::Button> BigGiftBtn;
    engine::Handle<engine::Button> debugBtn;
    double timeSpan = 0;  // seconds since the last brawn grant

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void update() override { GetBrawn(); }

    // The wallet's displays; they follow its change signal from Init on.
    void ChangeCoins();
    void ChangeBrawn();
    void GetBrawn();

private:
    engine::Connection walletChanged_;
};

}  // namespace game
