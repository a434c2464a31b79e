#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/menu_dialog.hpp"

namespace game {

// Shown when a mission cannot start for want of brawn: two brawn for a video.
class BrawnPanel : public MenuDialog {
public:
    static void describe(engine::ClassBuilder<BrawnPanel>& c);

    engine::Handle<engine::Button> noBtn;
    engine::Handle<engine::Button> freeBtn;

    void Init() override;
    void GetBrawn();
};

}  // namespace game
