#include "game/panels/game_panel.hpp"

#include "engine/core/world.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/sounds.hpp"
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
    if (pauseBtn)
        pauseBtn->onClick.add([&w] {
            UIManager::Instance(w).ShowPanel("PausePanel");
            playSound(w, kButtonSound);
        });
    if (settingBtn)
        settingBtn->onClick.add([&w] {
            UIManager::Instance(w).ShowPanel("SettingPanel");
            playSound(w, kButtonSound);
        });
    if (jumpBtn) jumpBtn->onClick.add([&w] { playSound(w, kButtonSound); });
}

void GamePanel::ShowPanel() {
    gameObject().setActive(true);
}

void GamePanel::HidePanel(std::function<void()> cellBack) {
    gameObject().setActive(false);
    BasePanel::HidePanel(std::move(cellBack));
}

}  // namespace game
