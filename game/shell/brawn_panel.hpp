#pragma once

#include "game/shell/video_offer.hpp"

namespace game {

// Shown when a mission cannot start for want of brawn: two brawn for a video.
class BrawnPanel : public VideoOfferDialog {
public:
    static void describe(engine::ClassBuilder<BrawnPanel>& c);

    void GetBrawn();

protected:
    void askForVideo() override { GetBrawn(); }
};

}  // namespace game
