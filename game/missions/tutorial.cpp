/*
 * Turns instruction pages as OK raises the counter i, which update() reads to show the matching
 * page. On the last page update() schedules Showad once, and that schedules the reward, the
 * message and the scene change. These closing steps are ordered by their delays alone.
 */
#include "game/missions/tutorial.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/scene_objects.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/level_table.hpp"

namespace game {

void tutorial::describe(engine::ClassBuilder<tutorial>& c) {
    c.field("Instr", &tutorial::Instr)
        .field("OkBtn", &tutorial::OkBtn)
        .field("Text", &tutorial::Text)
        .field("Box", &tutorial::Box)
        .field("temp", &tutorial::temp)
        .method("OK", &tutorial::OK)
        .method("Showad", &tutorial::Showad)
        .method("TOlvek", &tutorial::TOlvek)
        .method("textz", &tutorial::textz)
        .method("levelload", &tutorial::levelload)
        .method("adz", &tutorial::adz);
}

void tutorial::OK() {
    ++i;
    AdShow::AdLevelChoose(world());
}

void tutorial::update() {
    // Page i-1 goes as page i comes, so OK need only count. Once i passes 8, further presses
    // change no page.
    if (i >= 1 && i <= kLastPage) {
        setPageShown(i - 1, false);
        setPageShown(i, true);
    }
    if (i == kLastPage && temp) {
        invoke("Showad", 1.0);
        temp = false;
    }
}

void tutorial::Showad() {
    // The three delays all run from this call, so the reward comes 2.5 s after the last page is
    // reached, the message 6 s and the scene 8 s.
    hide(OkBtn);
    invoke("TOlvek", 1.5);
    invoke("textz", 5.0);
    invoke("levelload", 7.0);
}

void tutorial::TOlvek() {
    log().info("tolvek");
    show(Box);
    BrawnManager::Instance(world()).AddCoins(kReward);
    settingsOf(world()).setInt(MissionKeys::CanTutorial, 1);
    settingsOf(world()).flush();
}

void tutorial::textz() {
    show(Text);
}

void tutorial::levelload() {
    // Level1 opens only if the saved choice is 1; LevelPanel::GetClickLevelID writes that same
    // key.
    if (settingsOf(world()).getInt(kLevelClick, 0) == 1) loadScene(world(), "Level1");
}

void tutorial::setPageShown(int page, bool shown) {
    if (page < int(Instr.size())) shown ? show(Instr[page]) : hide(Instr[page]);
}

}  // namespace game
