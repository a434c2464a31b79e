#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/shell/menu_dialog.hpp"

namespace game {

class BrawnManager;

// A menu dialog that offers a reward for a rewarded video: its no button
// closes it, its free button asks for the video. Watched, the reward is paid
// and the dialog closes before the host tells the player.
class VideoOfferDialog : public MenuDialog {
public:
    static void describe(engine::ClassBuilder<VideoOfferDialog>& c);

    engine::Handle<engine::Button> noBtn;
    engine::Handle<engine::Button> freeBtn;

    void Init() override;

protected:
    // What the free button does: the dialog's own named request.
    virtual void askForVideo() = 0;
    void offer(std::string_view tag, std::function<void(BrawnManager&)> pay, Alert watched,
               Alert failed);

private:
    void close();
};

}  // namespace game
