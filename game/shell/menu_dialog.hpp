#pragma once

#include "game/shell/base_panel.hpp"

namespace game {

// A dialog over the menu side (brawn, unlock, shop...): the common ad point as
// it opens and the home one as it closes, after the base fades.
class MenuDialog : public BasePanel {
public:
    static void describe(engine::ClassBuilder<MenuDialog>& c);

    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
};

}  // namespace game
