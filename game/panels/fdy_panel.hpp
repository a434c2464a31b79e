#pragma once

#include "engine/ui/button.hpp"
#include "game/panels/rain_anime.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// "Lucky bag rain": a start page with the bag, then twenty seconds of falling
// bags to tap; enough caught, a video pays a random prize. Time stands still
// while it shows.
class FDYPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<FDYPanel>& c);

    engine::Handle<RainAnime> rainAnime;
    engine::Handle<engine::GameObject> fdItem;  // the start page's bag, its picture as child 0
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> openBtn;
    engine::Handle<engine::Button> formBtn;
    engine::Handle<engine::GameObject> OpenForm;  // the start page
    engine::Handle<engine::GameObject> FDYForm;   // the rain page
    int btnNum = 0;                               // bags caught
    int btnMax = 5;                               // bags needed
    int closeBtnTime = 5;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    // A bag was caught.
    void OnBtnClick();
    void onDele();
};

}  // namespace game
