/*
 * Drives both loading bars with one routine: fill steps the slider and runs a callback, which does
 * the scene change or the caller's action, hides the panel and reports the end of loading to the
 * ad side. StartPanel begins its fill in Init, while LoadPanel waits for GoMain.
 */
#include "game/shell/progress_panels.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/random/random.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void StartPanel::describe(engine::ClassBuilder<StartPanel>& c) {
    c.base<BarPanel>();
}

void LoadPanel::describe(engine::ClassBuilder<LoadPanel>& c) {
    c.base<BarPanel>();
}

void BarPanel::describe(engine::ClassBuilder<BarPanel>& c) {
    c.base<BasePanel>()
        .field("slider", &BarPanel::slider)
        .field("bgImg", &BarPanel::bgImg)
        .field("sprites", &BarPanel::sprites)
        .field("speed", &BarPanel::speed);
}

void BarPanel::pickBackground() {
    if (sprites.empty() || !bgImg) return;
    bgImg->sprite = sprites[randomOf(world()).range(0, static_cast<int>(sprites.size()))];
}

engine::Routine BarPanel::fill(std::function<void()> done) {
    while (slider && slider->value() < 1.f) {
        co_await engine::waitRealSeconds(0.1);
        // The slider can go away during the wait; the routine then ends without calling done.
        if (!slider) co_return;
        slider->setValue(slider->value() + speed);
    }
    // A panel that had no slider to begin with gets here at once and still runs done. The exact
    // comparison needs a maximum of 1: with a higher one, speed 0.3 could step from 0.9 to 1.2 and
    // skip done.
    if (!slider || slider->value() == 1.f) done();
}

void StartPanel::ShowPanel() {
    gameObject().setActive(true);
    if (slider) slider->setValue(0.f);
}

void StartPanel::Init() {
    AdShow::AdLoad(world());
    startRoutine(fill([this] { GoMain(); }));
    pickBackground();
}

void StartPanel::GoMain() {
    loadScene(world(), "Menu");
    UIManager::Instance(world()).HidePanel<StartPanel>();
    AdShow::AdLoadEnd(world());
}

void LoadPanel::ShowPanel() {
    gameObject().setActive(true);
}

void LoadPanel::Init() {
    if (slider) slider->setValue(0.f);
    pickBackground();
}

void LoadPanel::GoMain(std::function<void()> action) {
    AdShow::AdLoad(world());
    startRoutine(fill([this, action = std::move(action)] {
        // An empty action is allowed: the bar then just fills and hides.
        if (action) action();
        UIManager::Instance(world()).HidePanel<LoadPanel>();
        AdShow::AdLoadEnd(world());
    }));
}

}  // namespace game
