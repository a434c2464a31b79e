#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// Stops the mission while it is on screen; resume, restart or go home.
class PausePanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<PausePanel>& c);

    engine::Handle<engine::Button> restartBtn;
    engine::Handle<engine::Button> homeBtn;
    engine::Handle<engine::Button> resumeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Resume();
    void Restart();  // the same mission scene again, for a brawn
    void GoHome();
};

}  // namespace game
