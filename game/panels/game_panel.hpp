#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// The thin overlay of every mission: pause, settings and jump.
class GamePanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<GamePanel>& c);

    engine::Handle<engine::Button> pauseBtn;
    engine::Handle<engine::Button> settingBtn;
    engine::Handle<engine::Button> jumpBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    // The jump itself is wired in the mission's content.
    void jumpBtnOnclick() {}
};

}  // namespace game
