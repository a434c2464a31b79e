/*
 * Carries the player from the level selection to a mission while showing some movement.
 * Loadingscene waits kDelay, reads the level number stored by LevelSelection::btn and loads the
 * matching scene. The two other components only animate and take no part in that choice.
 */
#include "game/classic/loading_scene.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/alpha_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/missions/game_state.hpp"
#include "game/shell/level_table.hpp"

namespace game {

void Loadingscene::describe(engine::ClassBuilder<Loadingscene>& c) {
    c.method("levelstart", &Loadingscene::levelstart);
}

void Loadingscene::onEnable() {
    AdShow::AdLoad(world());
}

void Loadingscene::onDisable() {
    AdShow::AdLoadEnd(world());
}

void Loadingscene::start() {
    // The call goes by name, so this string has to match the one registered in describe().
    invoke("levelstart", kDelay);
}

void Loadingscene::levelstart() {
    engine::SettingsStore& store = settingsOf(world());
    int level = store.getInt(kLevelClick, 0);
    if (level == 1)
        store.getInt(MissionKeys::CanTutorial, 0);  // read, and no behaviour hangs on it
    // A number without a mission yields no scene name; the code then falls through to the warning
    // and loads nothing.
    if (auto scene = missionSceneName(level)) {
        loadScene(world(), *scene);
        return;
    }
    log().warning("no mission for level " + std::to_string(level) + ": the loading scene stays");
}

void loadRotater::describe(engine::ClassBuilder<loadRotater>& c) {
    c.field("bg", &loadRotater::bg)
        .field("loadingTxt", &loadRotater::loadingTxt)
        .method("addDot", &loadRotater::addDot);
}

void loadRotater::awake() {
    // Text and backdrop are independent: without a text the dots are skipped, but the backdrop
    // still fades in.
    if (loadingTxt) {
        loadingTxt->text = kText;
        invokeRepeating("addDot", 1.0, 0.5);
    }
    if (!bg) return;
    engine::TweenManager& tweens = tweensOf(world());
    // An alpha group takes precedence; the image is faded only when the backdrop has no group.
    if (auto* group = bg->getComponent<engine::AlphaGroup>())
        tweens.fade(group, 1.f, 2.f).from(0.f).delay(1.f);
    else if (auto* image = bg->getComponent<engine::Image>())
        tweens.fade(image, 1.f, 2.f).from(0.f).delay(1.f);
}

void loadRotater::addDot() {
    if (!loadingTxt) return;
    std::string& text = loadingTxt->text;
    text += '.';
    // kText has 8 characters, so the text grows to 9 and 10, and the next dot makes 11 and resets
    // it to 8: one, two, three dots, then one again.
    if (text.size() > kLongest) text = kText;
}

// Per frame, not per second, as the scene was made for.
void loadRotater::update() {
    // The speed follows the frame rate: 60 frames a second give 180 degrees a second.
    transform().rotate({0.f, 0.f, -3.f});
}

void LoadingWheel::describe(engine::ClassBuilder<LoadingWheel>& c) {
    c.field("num", &LoadingWheel::num);
}

void LoadingWheel::update() {
    transform().rotate({0.f, 0.f, num});
}

}  // namespace game
