/*
 * Drops clickable bags down the screen for a set time. Two routines share `time`: countdown lowers
 * it once a second, and rain keeps creating bags until it reaches 0. InitBtn places a bag and
 * leaves its landing point in DownLine, which rain reads straight afterwards to start the fall. A
 * bag ends by a click, by landing or by ClearBtn, and `buttons` tracks those that may still be on
 * screen.
 */
#include "game/panels/rain_anime.hpp"

#include <algorithm>
#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/button.hpp"
#include "engine/world/world.hpp"
#include "game/panels/fdy_panel.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {
constexpr const char* kBag = "UI/Btn/FDBtn";
}

void RainAnime::describe(engine::ClassBuilder<RainAnime>& c) {
    c.field("downPostions", &RainAnime::downPostions)
        .field("italicPostions", &RainAnime::italicPostions)
        .field("timeText", &RainAnime::timeText)
        .field("minDownSpeed", &RainAnime::minDownSpeed)
        .field("maxDownSpeed", &RainAnime::maxDownSpeed)
        .field("createSpeed", &RainAnime::createSpeed)
        .field("time", &RainAnime::time)
        .field("index", &RainAnime::index)
        .field("DidLine", &RainAnime::DidLine)
        .field("DownType", &RainAnime::DownType)
        .method("ClearBtn", &RainAnime::ClearBtn);
}

void RainAnime::start() {
    startRoutine(rain());
    startRoutine(countdown());
}

// Bags live on the shared canvas, which fills the screen as the rain page
// does: a bag takes its spawn point's anchors and place, and falls in the
// canvas's reference pixels.
engine::GameObject* RainAnime::InitBtn() {
    engine::World& w = world();
    engine::GameObject* bag = w.instantiate(kBag, UIManager::Instance(w).canvasTrans());
    if (!bag) return nullptr;
    float s = w.random().range(0.8f, 1.2f);
    // Flat on the canvas; a zero depth would leave the bag no inverse for the pointer.
    bag->transform().setLocalScale({s, s, 1.f});
    const auto& spawns = DownType ? italicPostions : downPostions;
    // Wraps round the list in use: with 5 spawn points, index 5 becomes 0. An empty list also
    // gives 0, which the next size check rejects, so the bag keeps the position it was created
    // with.
    if (index >= static_cast<int>(spawns.size())) index = 0;
    engine::RectTransform* rect = bag->rect();
    if (index < static_cast<int>(spawns.size()) && rect)
        if (engine::GameObject* spawn = spawns[static_cast<std::size_t>(index)].get())
            if (const engine::RectTransform* at = spawn->rect()) {
                rect->anchorMin = at->anchorMin;
                rect->anchorMax = at->anchorMax;
                rect->anchoredPosition = at->anchoredPosition;
            }
    if (auto* button = bag->getComponent<engine::Button>())
        button->onClick.add([&w, caught = engine::Handle<engine::GameObject>(bag)] {
            // A game on its way out catches nothing more.
            if (FDYPanel* panel = UIManager::Instance(w).GetPanel<FDYPanel>();
                panel && !panel->hiding())
                panel->OnBtnClick();
            if (engine::GameObject* b = caught.get()) w.destroy(b);
        });
    glm::vec2 at = rect ? rect->anchoredPosition : glm::vec2(0.f);
    // The slanted landing point, DidLine left of and below the start: from (200, 900) with 1400 it
    // is (-1200, -500). Each new bag overwrites it.
    DownLine = {at.x - DidLine, at.y - DidLine, 0.f};
    buttons.emplace_back(bag);
    return bag;
}

void RainAnime::DieBtn(engine::GameObject* obj) {
    if (obj) world().destroy(obj);
}

// Bags already caught or landed leave empty handles, which DieBtn skips.
void RainAnime::ClearBtn() {
    for (const auto& bag : buttons) DieBtn(bag.get());
    buttons.clear();
}

// Also drops handles that have gone empty. A click destroys its bag without touching the list, so
// those entries stay until the next landing or ClearBtn.
void RainAnime::forget(engine::GameObject* bag) {
    std::erase_if(buttons, [bag](const auto& b) { return b.get() == bag || !b; });
}

engine::Routine RainAnime::rain() {
    engine::World& w = world();
    while (time > 0) {
        if (engine::GameObject* bag = InitBtn()) {
            float fall = w.random().range(minDownSpeed, maxDownSpeed);
            engine::Handle<RainAnime> self(this);
            engine::Handle<engine::GameObject> falling(bag);
            // Both handles can be empty by the time the fall ends: a click may have destroyed the
            // bag, and the rain itself may be gone, in which case the bag is still destroyed.
            auto landed = [&w, self, falling] {
                engine::GameObject* b = falling.get();
                if (!b) return;
                if (RainAnime* rain = self.get()) rain->forget(b);
                w.destroy(b);
            };
            glm::vec2 to(DownLine);
            // Straight rain keeps the bag's own x, so the example above lands at (200, -500).
            if (!DownType && bag->rect()) to.x = bag->rect()->anchoredPosition.x;
            w.tweens()
                .anchorMove(bag, to, fall)
                .ease(engine::Ease::Linear)
                .timeStream(engine::TimeStream::Real)
                .onComplete(landed);
        }
        // Advances even when no bag could be created; InitBtn does the wrapping.
        ++index;
        co_await engine::waitRealSeconds(createSpeed);
    }
}

engine::Routine RainAnime::countdown() {
    while (time > 0) {
        // Lowered before it is shown: from 20 the text starts at 19 and reads 0 for the last
        // second, when rain starts no new bags. The whole countdown still takes 20 waits.
        --time;
        if (timeText) timeText->text = std::to_string(time);
        co_await engine::waitRealSeconds(1.0);
    }
    log().info("红包雨结束");
    UIManager::Instance(world()).HidePanel<FDYPanel>();
    // The bags hang on the shared canvas and not under the panel, so hiding the panel does not
    // remove them.
    ClearBtn();
}

}  // namespace game
