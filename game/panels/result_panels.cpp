/*
 * Runs the two end-of-mission panels. Each one fades in, then stops time, plays its sound, reports
 * the outcome to the host and shows its ad point. Their buttons all leave through leaveMission,
 * which restarts time and, when the exit is allowed, runs the changes to progress or flags passed
 * to it as `prepare`.
 */
#include "game/panels/result_panels.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/timer.hpp"
#include "game/panels/mission_exit.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/level_table.hpp"
#include "game/shell/sounds.hpp"

namespace game {

namespace {

// The host's operation codes for the two outcomes.
constexpr int kWonOperation = 3;
constexpr int kLostOperation = 4;

// What both result panels do as they appear, besides their fade and ad point.
void announce(engine::World& w, const char* sound, int operation) {
    // Nothing in these two panels sets the scale back; leaveMission does. Hiding them by another
    // route would leave time stopped.
    treeOf(w).time().setTimeScale(0.f);
    playSound(w, sound);
    ClientIdeSystem::Control(w, ClientIde::ReqOperate, operation);
}

}  // namespace

void WinPanel::describe(engine::ClassBuilder<WinPanel>& c) {
    c.base<BasePanel>()
        .field("nextBtn", &WinPanel::nextBtn)
        .field("restartBtn", &WinPanel::restartBtn)
        .field("homeBtn", &WinPanel::homeBtn)
        .method("Next", &WinPanel::Next)
        .method("Restart", &WinPanel::Restart)
        .method("GoHome", &WinPanel::GoHome);
}

void WinPanel::Init() {
    onClick(nextBtn, [this] { Next(); });
    onClick(restartBtn, [this] { Restart(); });
    onClick(homeBtn, [this] { GoHome(); });
    auto& wallet = BrawnManager::Instance(world());
    // Both must be above 9: the levels reached and the mission chosen. With 10 and 10 the Next
    // button goes; with 10 reached but mission 4 replayed it stays.
    bool lastMissionWon = wallet.Levels() > 9 && settingsOf(world()).getInt(kLevelClick, 0) > 9;
    if (!lastMissionWon) return;
    if (nextBtn) nextBtn->gameObject().setActive(false);
    wallet.tempLevelId = 1;
}

void WinPanel::ShowPanel() {
    BasePanel::ShowPanel();
    announce(world(), kWinSound, kWonOperation);
    AdShow::AdWin(world());
}

void WinPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame(world());
}

void WinPanel::Next() {
    engine::World& w = world();
    // Runs only once the brawn is paid, so a refused click unlocks nothing and can be repeated
    // without counting twice. It captures the world, not the panel.
    leaveMission(*this, Exit::Mission, [&w] {
        auto& wallet = BrawnManager::Instance(w);
        wallet.NextLevel();
        // Read after NextLevel, so it takes the wallet's new level.
        wallet.tempLevelId = wallet.Levels();
        settingsOf(w).addInt(MissionKeys::LevelUnlock, 1);
        // Moves on from the mission just played, not from the highest one: after replaying 4,
        // mission 5 comes next.
        settingsOf(w).addInt(kLevelClick, 1);
        // Stores both counters before the loading bar leads on to the next scene.
        settingsOf(w).flush();
    });
}

// The chosen mission is left unchanged, so the loading scene leads to the same one again.
void WinPanel::Restart() {
    leaveMission(*this, Exit::Mission);
}

void WinPanel::GoHome() {
    leaveMission(*this, Exit::Menu);
}

void LostPanel::describe(engine::ClassBuilder<LostPanel>& c) {
    c.base<BasePanel>()
        .field("restartBtn", &LostPanel::restartBtn)
        .field("homeBtn", &LostPanel::homeBtn)
        .method("Restart", &LostPanel::Restart)
        .method("GoHome", &LostPanel::GoHome);
}

void LostPanel::Init() {
    onClick(restartBtn, [this] { Restart(); });
    onClick(homeBtn, [this] { GoHome(); });
}

void LostPanel::ShowPanel() {
    BasePanel::ShowPanel();
    announce(world(), kLostSound, kLostOperation);
    AdShow::AdLost(world());
}

void LostPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdInGame(world());
}

void LostPanel::Restart() {
    engine::World& w = world();
    // Cleared inside `prepare`, so a restart refused for lack of brawn leaves the flag set and
    // this panel open.
    leaveMission(*this, Exit::Mission, [&w] { Timer::levelfailedz(w) = false; });
}

void LostPanel::GoHome() {
    engine::World& w = world();
    // The menu costs no brawn, so here the flag is cleared on every call.
    leaveMission(*this, Exit::Menu, [&w] { Timer::levelfailedz(w) = false; });
}

}  // namespace game
