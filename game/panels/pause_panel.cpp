/*
 * Freezes game time while the pause menu is up and offers three ways on. ShowPanel sets the time
 * scale to 0 and HidePanel sets it back to 1, so the two must stay paired. Resume only hides the
 * panel, while Restart and GoHome hand over to leaveMission, which hides it as part of leaving.
 */
#include "game/panels/pause_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/time/time.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/panels/mission_exit.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void PausePanel::describe(engine::ClassBuilder<PausePanel>& c) {
    c.base<BasePanel>()
        .field("restartBtn", &PausePanel::restartBtn)
        .field("homeBtn", &PausePanel::homeBtn)
        .field("resumeBtn", &PausePanel::resumeBtn)
        .method("Resume", &PausePanel::Resume)
        .method("Restart", &PausePanel::Restart)
        .method("GoHome", &PausePanel::GoHome);
}

void PausePanel::Init() {
    onClick(restartBtn, [this] { Restart(); });
    onClick(homeBtn, [this] { GoHome(); });
    onClick(resumeBtn, [this] { Resume(); });
}

void PausePanel::ShowPanel() {
    BasePanel::ShowPanel();
    tree().time().setTimeScale(0.f);
    AdShow::AdPause(world());
}

// Time runs again right after the fade starts: the fade itself runs in game
// time and would never end otherwise.
void PausePanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    tree().time().setTimeScale(1.f);
    AdShow::AdInGame(world());
}

// The time scale and ad call are left to HidePanel, so hiding the panel by another route has the
// same effect.
void PausePanel::Resume() {
    UIManager::Instance(world()).HidePanel<PausePanel>();
}

// Passes no `prepare` step: reloading by scene name needs no change to the chosen level.
void PausePanel::Restart() {
    leaveMission(*this, Exit::Reload);
}

void PausePanel::GoHome() {
    leaveMission(*this, Exit::Menu);
}

}  // namespace game
