/*
 * Runs a lucky draw in which a highlight walks from box to box and stops on the prize. Draw spends
 * one stored draw, or asks for a video when none is left; StartLuckyDraw picks the prize by weight
 * and locks the close button; the Move routine walks the highlight and hands over to
 * OnTurnFinished, which pays. The prize is fixed before the first step, so the walk only displays
 * it. isRotate refuses further draws during a run, and index keeps the box where the next walk
 * begins.
 */
#include "game/panels/turn_panel.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/panels/lucky_draw.hpp"
#include "game/panels/prize.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

constexpr const char* kDrawTimes = "DrawTimes";
constexpr const char* kAllDrawTimes = "AllDrawTimes";
constexpr float kStep = 0.2f;  // seconds per box, moving and standing

// What each prize pays, and the flag it also stores.
struct WheelPrize {
    Prize prize;
    const char* flag;
};
// The size comes from rate, so prizes and weights stay equal in number. A place in this table is
// the prize id and also the place of its box in boxList.
constexpr std::array<WheelPrize, TurnPanel_New::rate.size()> kPrizes = {{
    {{Prize::Coins, 500}, nullptr},
    {{Prize::Brawn, 5}, "Bikes1"},
    {{Prize::Coins, 200}, nullptr},
    {{Prize::Brawn, 10}, nullptr},
    {{Prize::Coins, 5000}, "Gun2"},
    {{Prize::Brawn, 2}, nullptr},
    {{Prize::Coins, 500}, "Bikes2"},
    {{Prize::Brawn, 2}, nullptr},
}};

}  // namespace

const Prize& TurnPanel_New::prizeOf(int id) {
    // at() throws on an id outside the table instead of reading past it.
    return kPrizes.at(static_cast<std::size_t>(id)).prize;
}

void TurnPanel_New::describe(engine::ClassBuilder<TurnPanel_New>& c) {
    c.base<BasePanel>()
        .field("closeBtn", &TurnPanel_New::closeBtn)
        .field("button", &TurnPanel_New::button)
        .field("transparentBox", &TurnPanel_New::transparentBox)
        .field("boxList", &TurnPanel_New::boxList)
        .field("chooseBox", &TurnPanel_New::chooseBox)
        .field("isRotate", &TurnPanel_New::isRotate)
        .field("index", &TurnPanel_New::index)
        .field("DrawTimes", &TurnPanel_New::DrawTimes)
        .field("DrawTimesText", &TurnPanel_New::DrawTimesText)
        .field("DrawText", &TurnPanel_New::DrawText)
        .method("RefreshDrawTimes", &TurnPanel_New::RefreshDrawTimes)
        .method("RefreshDrawText", &TurnPanel_New::RefreshDrawText)
        .method("GetDrawTimes", &TurnPanel_New::GetDrawTimes);
}

void TurnPanel_New::Init() {
    RefreshDrawTimes();
    RefreshDrawText();
    onClick(closeBtn, [this] { UIManager::Instance(world()).HidePanel<TurnPanel_New>(); });
    if (transparentBox) transparentBox->gameObject().setActive(false);
    onClick(button, [this] { Draw(); });
}

void TurnPanel_New::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdOther(world());
}

void TurnPanel_New::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void TurnPanel_New::RefreshDrawTimes() {
    engine::World& w = world();
    DrawTimes = settingsOf(w).getInt(kDrawTimes, 0);
    if (DrawTimesText)
        DrawTimesText->text =
            AdShow::AdFanYi(w, "剩余次数: ", "Times: ") + std::to_string(DrawTimes);
}

void TurnPanel_New::RefreshDrawText() {
    engine::World& w = world();
    if (!DrawText) return;
    // Reads the store and not DrawTimes, so it does not depend on RefreshDrawTimes having run. The
    // label tells what a press will do: with 0 left it asks for a video.
    DrawText->text = settingsOf(w).getInt(kDrawTimes, 0) != 0
                         ? AdShow::AdFanYi(w, "抽奖", "Draw")
                         : AdShow::AdFanYi(w, "获取次数", "Reward Times");
}

void TurnPanel_New::GetDrawTimes() {
    rewardedVideo(*this, "Draws",
                  [this] {
                      // Sets the count to 5 rather than adding 5. Draw comes here only with less
                      // than one draw left, so no remaining draw is lost on that way.
                      settingsOf(world()).setInt(kDrawTimes, 5);
                      settingsOf(world()).flush();
                      RefreshDrawTimes();
                      RefreshDrawText();
                  },
                  {"获得五次抽奖次数!", "Obtain five lottery draws!"},
                  {"获取机会失败!", "Lottery failed!"});
}

// The draw is spent before the run starts.
void TurnPanel_New::Draw() {
    // A press during a run is ignored: it spends nothing and starts no second Move.
    if (isRotate) return;
    auto& settings = settingsOf(world());
    int left = settings.getInt(kDrawTimes, 0);
    if (left < 1) {
        GetDrawTimes();
        return;
    }
    DrawTimes = left - 1;
    settings.setInt(kDrawTimes, DrawTimes);
    settings.addInt(kAllDrawTimes, 1);
    settings.flush();
    // Both labels read the store, so they have to follow the writes above.
    RefreshDrawTimes();
    RefreshDrawText();
    StartLuckyDraw();
}

int TurnPanel_New::randomNum(std::span<const int> weights, int total) {
    // The upper bound is left out, so a total of 100 gives a roll from 1 to 100. For each weight
    // to get its share, total has to be the sum of the weights.
    return weightedPick(weights, randomOf(world()).range(1, total + 1));
}

void TurnPanel_New::StartLuckyDraw() {
    isRotate = true;
    int prize = randomNum(rate, 100);
    log().info(std::to_string(prize));
    // A prize without a box of its own gives null, and Move then leaves out the final step.
    chooseBox = prize < static_cast<int>(boxList.size()) ? boxList[prize] : nullptr;
    if (transparentBox) transparentBox->gameObject().setActive(true);
    // Leaving in the middle of a run would lose a draw that is already spent.
    if (closeBtn) setInteractable(*closeBtn, false);
    startRoutine(Move(prize));
}

engine::Routine TurnPanel_New::Move(int prize) {
    // The path starts from the box of the last run, so index may change only after it is worked
    // out.
    std::vector<int> path = highlightPath(index, prize, static_cast<int>(boxList.size()));
    index = prize;
    for (int box : path) {
        if (boxList[box]) stepTo(*boxList[box]);
        // The wait is as long as the tween of the step, so one move ends as the next begins. A
        // path of 20 boxes takes about 4 seconds.
        co_await engine::waitSeconds(kStep);
    }
    if (chooseBox) stepTo(*chooseBox);
    // Cleared before OnTurnFinished, whose callback unlocks the close button only while no run is
    // going on.
    isRotate = false;
    OnTurnFinished(index);
}

void TurnPanel_New::stepTo(engine::GameObject& box) {
    // A box without a rect has no position to move to, so the highlight stays where it is for that
    // step.
    if (!transparentBox || !box.rect()) return;
    tweensOf(world()).anchorMove(&transparentBox->gameObject(), box.rect()->anchoredPosition,
                                 kStep);
}

void TurnPanel_New::OnTurnFinished(int dwId) {
    engine::World& w = world();
    log().info("奖牌ID:" + std::to_string(dwId));
    const WheelPrize& won = kPrizes.at(static_cast<std::size_t>(dwId));
    pay(w, won.prize);
    // The flag is stored on top of the payment: id 4 pays 5000 coins and also sets Gun2 to 1.
    if (won.flag) {
        settingsOf(w).setInt(won.flag, 1);
        settingsOf(w).flush();
    }
    log().info(rewardLine(won.prize));
    // The close button is unlocked from the tip's callback, not here. The panel may be gone by
    // then, hence the handle. If another run has started meanwhile, the button stays locked and
    // that run's own callback sees to it.
    announce(w, won.prize, [self = engine::Handle<TurnPanel_New>(this)] {
        TurnPanel_New* panel = self.get();
        if (panel && panel->closeBtn && !panel->isRotate) setInteractable(*panel->closeBtn, true);
    });
}

}  // namespace game
