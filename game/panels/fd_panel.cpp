/*
 * Runs a tapping game in which taps raise btnNum and the decay() routine lowers it, both redrawing
 * the same bar. Init() draws the number of taps needed and starts the drain; ShowPanel() picks one
 * of four looks and stops game time. When a tap reaches btnMax, onBtn() asks for the video and
 * closes the panel.
 */
#include "game/panels/fd_panel.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/random/random.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/panels/tap_reward.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

struct Kind {
    std::string_view instructionCh, instructionEn, buttonCh, buttonEn;
};

// A row's position is its fdIndex and must match the order of FdTypeObj, since ShowPanel() uses
// one index for both.
constexpr std::array<Kind, 4> kKinds = {{
    {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋", "OPEN"},
    {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒", "OPEN"},
    {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气", "OPEN"},
    {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇", "OPEN"},
}};

}  // namespace

void FDPanel::describe(engine::ClassBuilder<FDPanel>& c) {
    c.base<BasePanel>()
        .field("FdTypeObj", &FDPanel::FdTypeObj)
        .field("closeBtn", &FDPanel::closeBtn)
        .field("openBtn", &FDPanel::openBtn)
        .field("fdBtnText", &FDPanel::fdBtnText)
        .field("fdContext", &FDPanel::fdContext)
        .field("fdSlider", &FDPanel::fdSlider)
        .field("btnNum", &FDPanel::btnNum)
        .field("btnMax", &FDPanel::btnMax)
        .field("closeBtnTime", &FDPanel::closeBtnTime)
        .field("fdIndex", &FDPanel::fdIndex)
        .method("onBtn", &FDPanel::onBtn)
        .method("onDele", &FDPanel::onDele);
}

void FDPanel::ShowPanel() {
    PanelFadeIn();
    engine::World& w = world();
    for (const auto& kind : FdTypeObj)
        if (kind) kind->setActive(false);
    // The index goes straight into the four rows of kKinds, so the draw must stay within 0 to 3;
    // the picture list is checked for length separately.
    fdIndex = randomOf(w).range(0, 4);
    auto index = static_cast<std::size_t>(fdIndex);
    if (index < FdTypeObj.size() && FdTypeObj[index]) popItem(w, *FdTypeObj[index]);
    const Kind& kind = kKinds[index];
    if (fdContext) fdContext->text = AdShow::AdFanYi(w, kind.instructionCh, kind.instructionEn);
    if (fdBtnText) fdBtnText->text = AdShow::AdFanYi(w, kind.buttonCh, kind.buttonEn);
    // With game time stopped, whatever must move on this panel has to run on real time, as decay()
    // does.
    treeOf(w).time().setTimeScale(0.f);
}

void FDPanel::Init() {
    engine::World& w = world();
    // The target is drawn before decay() starts, because the routine's loop compares against it.
    btnMax = randomOf(w).range(3, 8);
    if (closeBtn) showCloseLater(w, *closeBtn, static_cast<float>(closeBtnTime), fadeTime);
    startRoutine(decay());
    onClick(closeBtn, [&w] { UIManager::Instance(w).HidePanel<FDPanel>(); });
    if (openBtn) openBtn->onClick.add([this] { onBtn(); });
}

void FDPanel::HidePanel(std::function<void()> cellBack) {
    PanelFadeOut();
    hideCellBack = std::move(cellBack);
    endTapGame(world(), "FD");
}

void FDPanel::onBtn() {
    engine::World& w = world();
    // The tap is added before the test, so the tap that reaches btnMax wins at once. With btnMax
    // 5, a bar drained to 3.7 goes to 4.7 and needs one more tap.
    btnNum += 1;
    tapFeedback(w);
    showProgress();
    if (btnNum < static_cast<float>(btnMax)) return;
    if (fdSlider) fdSlider->setValue(1.f);
    // Back to zero before the panel closes, so a later tap cannot ask for a second video straight
    // away.
    btnNum = 0;
    // The callback looks the panel up again instead of keeping this, since the panel may be gone
    // by then. One that is already hiding is left alone.
    requestTapVideo(w, JOperate::RP, [&w] {
        auto& ui = UIManager::Instance(w);
        if (FDPanel* shown = ui.GetPanel<FDPanel>(); shown && !shown->hiding())
            ui.HidePanel<FDPanel>();
    });
    // The game goes while the video plays.
    onDele();
}

void FDPanel::onDele() {
    UIManager::Instance(world()).HidePanel<FDPanel>();
}

// One tap a second drains away as fast as it comes.
engine::Routine FDPanel::decay() {
    // Waits in real seconds because ShowPanel() sets the time scale to 0. Taking 0.1 each 0.1 s,
    // five taps spread over a second leave about 4; the floor at 0 keeps idle time from building
    // up a debt.
    while (btnNum < static_cast<float>(btnMax)) {
        co_await engine::waitRealSeconds(0.1);
        btnNum = std::max(btnNum - 0.1f, 0.f);
        showProgress();
    }
}

void FDPanel::showProgress() {
    // The bar takes a share from 0 to 1, so 3 taps of 5 show as 0.6; a btnMax of 0 gives an empty
    // bar instead of a division by zero.
    if (fdSlider) fdSlider->setValue(btnMax > 0 ? btnNum / static_cast<float>(btnMax) : 0.f);
}

}  // namespace game
