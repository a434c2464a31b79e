#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The gun gift: one video gives the shop's gun 2, once per install.
class SummaGiftPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<SummaGiftPanel>& c);

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> rewardBtn;  // its second child is shown while unclaimed
    engine::Handle<engine::Text> rewardText;

    void Init() override;
    void ShowPanel() override;

    void RewardBtn();
    void Refresh();
};

}  // namespace game
