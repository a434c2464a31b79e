/*
 * Wires the two buttons of a reward dialog: one closes it, the other calls the derived class's
 * askForVideo. The shared offer method passes rewardedVideo a callback that pays into the wallet
 * and then closes the dialog.
 */
#include "game/shell/video_offer.hpp"

#include "engine/core/field_codec.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void VideoOfferDialog::describe(engine::ClassBuilder<VideoOfferDialog>& c) {
    c.base<MenuDialog>()
        .field("noBtn", &VideoOfferDialog::noBtn)
        .field("freeBtn", &VideoOfferDialog::freeBtn);
}

void VideoOfferDialog::Init() {
    onClick(noBtn, [this] { close(); });
    onClick(freeBtn, [this] { askForVideo(); });
}

void VideoOfferDialog::offer(std::string_view tag, std::function<void(BrawnManager&)> pay,
                             Alert watched, Alert failed) {
    rewardedVideo(
        *this, tag,
        [this, pay = std::move(pay)] {
            // Every display of the wallet follows it.
            pay(BrawnManager::Instance(world()));
            close();
        },
        watched, failed);
}

void VideoOfferDialog::close() {
    // The class name is the key under which UIManager holds a panel.
    UIManager::Instance(world()).HidePanel(className());
}

}  // namespace game
