/*
 * Wires the mission overlay's buttons to the pause and settings panels, and shows or hides the
 * overlay by switching its object on and off.
 */
#include "game/panels/game_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "game/panels/pause_panel.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void GamePanel::describe(engine::ClassBuilder<GamePanel>& c) {
    c.base<BasePanel>()
        .field("pauseBtn", &GamePanel::pauseBtn)
        .field("settingBtn", &GamePanel::settingBtn)
        .field("jumpBtn", &GamePanel::jumpBtn)
        .method("jumpBtnOnclick", &GamePanel::jumpBtnOnclick);
}

void GamePanel::Init() {
    engine::World& w = world();
    onClick(pauseBtn, [&w] { UIManager::Instance(w).ShowPanel<PausePanel>(); });
    onClick(settingBtn, [&w] { UIManager::Instance(w).ShowPanel(Panels::SettingPanel); });
    // No action is passed, and jumpBtnOnclick() is empty too, so this class itself makes nobody
    // jump.
    onClick(jumpBtn, nullptr);
}

void GamePanel::ShowPanel() {
    // Shown at once, without going through the base class's ShowPanel().
    gameObject().setActive(true);
}

void GamePanel::HidePanel(std::function<void()> cellBack) {
    gameObject().setActive(false);
    // The base still gets the callback, so whoever asked for the hide is not forgotten.
    BasePanel::HidePanel(std::move(cellBack));
}

}  // namespace game
