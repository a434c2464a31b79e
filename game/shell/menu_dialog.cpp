/*
 * Runs an ad call after the base panel's own show and hide calls, passing the hide callback on to
 * the base.
 */
#include "game/shell/menu_dialog.hpp"

#include "engine/core/field_codec.hpp"
#include "game/bridge/ad_show.hpp"

namespace game {

void MenuDialog::describe(engine::ClassBuilder<MenuDialog>& c) {
    c.base<BasePanel>();
}

void MenuDialog::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void MenuDialog::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

}  // namespace game
