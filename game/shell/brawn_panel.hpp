#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// Shown when a mission cannot start for want of brawn: two brawn for a video.
class BrawnPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<BrawnPanel>& c);

    engine::Handle<engine::Button> noBtn;
    engine::Handle<engine::Button> freeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void GetBrawn();
};

}  // namespace game
