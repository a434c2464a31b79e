/*
 * Shows one reward and runs an action when it is taken. UpdateContext sets the picture, the count
 * and the action; the button wired in Init runs that action and closes the panel.
 */
#include "game/panels/tips_panel.hpp"

#include <string>
#include <utility>

#include "engine/core/field_codec.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/panels/prize.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void TipsPanel::describe(engine::ClassBuilder<TipsPanel>& c) {
    c.base<BasePanel>()
        .field("image", &TipsPanel::image)
        .field("countText", &TipsPanel::countText)
        .field("getBtn", &TipsPanel::getBtn)
        .field("sprites", &TipsPanel::sprites);
}

void TipsPanel::Init() {
    onClick(getBtn, [this] {
        // GetAction is emptied before the call, so a second press runs nothing, and a new action
        // set during the call is not wiped.
        if (auto action = std::exchange(GetAction, nullptr)) action();
        UIManager::Instance(world()).HidePanel<TipsPanel>();
    });
}

void TipsPanel::ShowPanel() {
    BasePanel::ShowPanel();
    AdShow::AdCom(world());
}

void TipsPanel::UpdateContext(int type, int count, std::function<void()> callback) {
    if (countText) countText->text = std::to_string(count);
    // A type other than Brawn takes the coins picture.
    std::size_t entry = type == Prize::Brawn ? 1 : 0;
    if (image && entry < sprites.size()) {
        image->sprite = sprites[entry];
        image->setNativeSize();
    }
    GetAction = std::move(callback);
}

}  // namespace game
