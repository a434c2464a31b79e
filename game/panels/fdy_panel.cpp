/*
 * Runs a catching game in two pages: the start page gives way to the rain page when either start
 * button is pressed. Caught bags are counted in OnBtnClick(), and the count never drains. At
 * btnMax the panel asks for a video and closes, clearing the bags still falling.
 */
#include "game/panels/fdy_panel.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/random/random.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/panels/tap_reward.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void FDYPanel::describe(engine::ClassBuilder<FDYPanel>& c) {
    c.base<BasePanel>()
        .field("rainAnime", &FDYPanel::rainAnime)
        .field("fdItem", &FDYPanel::fdItem)
        .field("closeBtn", &FDYPanel::closeBtn)
        .field("openBtn", &FDYPanel::openBtn)
        .field("formBtn", &FDYPanel::formBtn)
        .field("OpenForm", &FDYPanel::OpenForm)
        .field("FDYForm", &FDYPanel::FDYForm)
        .field("btnNum", &FDYPanel::btnNum)
        .field("btnMax", &FDYPanel::btnMax)
        .field("closeBtnTime", &FDYPanel::closeBtnTime)
        .method("OnBtnClick", &FDYPanel::OnBtnClick)
        .method("onDele", &FDYPanel::onDele);
}

void FDYPanel::ShowPanel() {
    PanelFadeIn();
    if (fdItem) popItem(world(), *fdItem);
    // Game time stays stopped for both pages, since starting the rain does not touch the time
    // scale.
    tree().time().setTimeScale(0.f);
}

void FDYPanel::Init() {
    engine::World& w = world();
    // The number of bags needed is drawn afresh here, replacing the field's default of 5.
    btnMax = randomOf(w).range(3, 8);
    if (closeBtn) showCloseLater(w, *closeBtn, static_cast<float>(closeBtnTime), fadeTime);
    // The pages are set explicitly so that the panel begins on the start page whatever state the
    // scene left them in.
    if (OpenForm) OpenForm->setActive(true);
    if (FDYForm) FDYForm->setActive(false);
    onClick(closeBtn, [&w] { UIManager::Instance(w).HidePanel<FDYPanel>(); });
    // The rain starts as its page shows.
    auto startRain = [this] {
        if (OpenForm) OpenForm->setActive(false);
        if (FDYForm) FDYForm->setActive(true);
    };
    onClick(openBtn, startRain);
    onClick(formBtn, startRain);
}

void FDYPanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    // Kept for the end of the fade-out that has just begun.
    hideCellBack = std::move(cellBack);
    // The bags still falling go with the game.
    if (rainAnime) rainAnime->ClearBtn();
    endTapGame(world(), "FDY");
}

void FDYPanel::OnBtnClick() {
    engine::World& w = world();
    btnNum += 1;
    log().info("福袋雨:" + std::to_string(btnNum));
    tapFeedback(w);
    // Bags short of the target only add to the count; with btnMax 4, the fourth catch goes on to
    // the video.
    if (btnNum < btnMax) return;
    // Zeroed first, so that another catch while the panel closes starts a new count and does not
    // ask for a second video.
    btnNum = 0;
    requestTapVideo(w, JOperate::LBR);
    onDele();
}

void FDYPanel::onDele() {
    // HidePanel() clears the bags as well, which covers closing by the button; here they go before
    // the hide is even requested.
    if (rainAnime) rainAnime->ClearBtn();
    UIManager::Instance(world()).HidePanel<FDYPanel>();
}

}  // namespace game
