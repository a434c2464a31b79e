/*
 * Gives a gun in exchange for one video and remembers in the settings that it was claimed. Init()
 * and the reward callback both end up in Refresh(), which derives the button, its label and its
 * marker from the saved flag alone. The flag must therefore be written before Refresh() is called.
 */
#include "game/panels/gift_panel.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/panels/shop_panel.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {
// Settings key: 1 once the gift is claimed; a missing value reads as 0, unclaimed.
constexpr const char* kClaimed = "SummaGift";
constexpr int kGiftGun = 2;
}  // namespace

void SummaGiftPanel::describe(engine::ClassBuilder<SummaGiftPanel>& c) {
    c.base<BasePanel>()
        .field("closeBtn", &SummaGiftPanel::closeBtn)
        .field("rewardBtn", &SummaGiftPanel::rewardBtn)
        .field("rewardText", &SummaGiftPanel::rewardText)
        .method("RewardBtn", &SummaGiftPanel::RewardBtn)
        .method("Refresh", &SummaGiftPanel::Refresh);
}

void SummaGiftPanel::Init() {
    // A gift claimed in an earlier session is shown as such from the start.
    Refresh();
    onClick(closeBtn, [this] {
        AdShow::AdHome(world());
        UIManager::Instance(world()).HidePanel<SummaGiftPanel>();
    });
    onClick(rewardBtn, [this] { RewardBtn(); });
}

void SummaGiftPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdOther(world());
}

void SummaGiftPanel::RewardBtn() {
    rewardedVideo(*this, "buy",
                  [this] {
                      auto& settings = settingsOf(world());
                      // Owned; and a gun 2 already in use stays in use, so that
                      // some gun always is.
                      std::string gun = kGunSkinKey + std::to_string(kGiftGun);
                      // The gun's setting is 0 when not owned, 1 when owned and 2 when in use. A 0
                      // becomes 1, while a 2 is kept, as writing 1 would take the gun out of use.
                      if (settings.getInt(gun, 0) != 2) settings.setInt(gun, 1);
                      settings.setInt(kClaimed, 1);
                      // The gun and the claim are written together, so one flush saves both.
                      settings.flush();
                      Refresh();
                  },
                  {"奖励获取成功", " Rewarded for successfully"},
                  {"奖励获取失败", "Watch videos to earn rewards"});
}

void SummaGiftPanel::Refresh() {
    engine::World& w = world();
    bool claimed = settingsOf(w).getInt(kClaimed, 0) == 1;
    // The button is disabled here and never enabled again, which fits a claim that is not undone.
    if (claimed && rewardBtn) setInteractable(*rewardBtn, false);
    if (rewardText)
        rewardText->text = claimed ? AdShow::AdFanYi(w, "已领取", "Rewarded")
                                   : AdShow::AdFanYi(w, "领取", "Reward");
    if (rewardBtn)
        if (engine::GameObject* marker = rewardBtn->gameObject().child(1))
            marker->setActive(!claimed);
}

}  // namespace game
