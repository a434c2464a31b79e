/*
 * Keeps the lock covers in step with the stored unlock count and turns a level button into a scene
 * change. start() reads the count and lowers covers; it runs again after each finished video.
 * btn() stores the chosen number, which the "Loading" scene later reads to find its mission, so
 * the settings store is the only link between the two scenes.
 */
#include "game/classic/level_selection.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/timer.hpp"
#include "game/shell/level_table.hpp"

namespace game {

namespace {

template <int Level>
void pressLevel(LevelSelection& selection) {
    selection.btn(Level);
}

// The sequence runs from 0 to kLevels - 1 and each value is raised by one, so "btn1" passes 1 and
// "btn10" passes 10.
template <int... Level>
void addLevelButtons(engine::ClassBuilder<LevelSelection>& c,
                     std::integer_sequence<int, Level...>) {
    (c.call("btn" + std::to_string(Level + 1), pressLevel<Level + 1>), ...);
}

}  // namespace

void LevelSelection::describe(engine::ClassBuilder<LevelSelection>& c) {
    c.field("LockedLevels", &LevelSelection::LockedLevels)
        .field("Levels", &LevelSelection::Levels)
        .field("lvlclc", &LevelSelection::lvlclc)
        .method("LsClose", &LevelSelection::LsClose)
        .method("Unlockalllevels", &LevelSelection::Unlockalllevels);
    addLevelButtons(c, std::make_integer_sequence<int, kLevels>());
}

void LevelSelection::onEnable() {
    AdShow::AdCom(world());
}

void LevelSelection::start() {
    engine::SettingsStore& store = settingsOf(world());
    // On the first run nothing is stored, so 1 is written to open the first level.
    if (!store.has(MissionKeys::LevelUnlock)) {
        store.setInt(MissionKeys::LevelUnlock, 1);
        store.flush();
    }
    Timer::levelfailedz(world()) = false;
    int unlocked = store.getInt(MissionKeys::LevelUnlock, 0);
    log().info(std::to_string(unlocked));
    // Both bounds matter: a count of 3 lowers covers 0, 1 and 2, while a count beyond the list
    // stops at its end.
    for (int i = 0; i < unlocked && i < int(LockedLevels.size()); ++i)
        if (LockedLevels[i]) LockedLevels[i]->setActive(false);
    log().info(std::to_string(store.getInt(MissionKeys::LevelUnlock, 0)));
    log().info(std::to_string(store.getInt(kLevelClick, 0)));
}

void LevelSelection::btn(int level) {
    click();
    // The loading scene waits in game time, so a scale left at 0 would keep it from moving on.
    tree().time().setTimeScale(1.f);
    settingsOf(world()).setInt(kLevelClick, level);
    settingsOf(world()).flush();
    loadScene(world(), "Loading");
    log().info("level" + std::to_string(level));
}

void LevelSelection::LsClose() {
    click();
    loadScene(world(), "GunSelection");
}

// One more level a video, whatever the handler's name says.
void LevelSelection::Unlockalllevels() {
    click();
    log().info("Unlockalllevels");
    rewardedVideo(
        *this, "FreeLevel",
        [this] {
            settingsOf(world()).addInt(MissionKeys::LevelUnlock, 1);
            settingsOf(world()).flush();
            // Running start() again lowers the new cover at once: going from 3 to 4 clears index
            // 3.
            start();
        },
        {}, kVideoNotFinished);
}

void LevelSelection::click() {
    if (lvlclc) lvlclc->play();
}

}  // namespace game
