#pragma once

#include "game/shell/video_offer.hpp"

namespace game {

// Free coins: a thousand for each video, as often as the player likes.
class GetCoinsPanel : public VideoOfferDialog {
public:
    static void describe(engine::ClassBuilder<GetCoinsPanel>& c);

    void GetCoins();

protected:
    void askForVideo() override { GetCoins(); }
};

}  // namespace game
