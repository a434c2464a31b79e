#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/menu_dialog.hpp"

namespace game {

// Free coins: a thousand for each video, as often as the player likes.
class GetCoinsPanel : public MenuDialog {
public:
    static void describe(engine::ClassBuilder<GetCoinsPanel>& c);

    engine::Handle<engine::Button> noBtn;
    engine::Handle<engine::Button> freeBtn;

    void Init() override;
    void GetCoins();
};

}  // namespace game
