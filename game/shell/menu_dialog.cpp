#include "game/shell/menu_dialog.hpp"

#include "game/bridge/ad_show.hpp"

namespace game {

void MenuDialog::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void MenuDialog::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

}  // namespace game
