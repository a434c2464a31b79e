#pragma once

#include <vector>

#include "engine/time/routine.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// "Random props": tap a lucky bag, a gift box, a balloon or a shaker quickly
// enough to fill a bar that falls by one tap a second; full, a video pays a
// random prize. Time stands still while it shows.
class FDPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<FDPanel>& c);

    // 0 lucky bag, 1 gift box, 2 balloon, 3 shaker; each with its picture as child 0.
    std::vector<engine::Handle<engine::GameObject>> FdTypeObj;
    engine::Handle<engine::Button> closeBtn;  // shows after closeBtnTime seconds
    engine::Handle<engine::Button> openBtn;   // the tap button
    engine::Handle<engine::Text> fdBtnText;
    engine::Handle<engine::Text> fdContext;
    engine::Handle<engine::ProgressBar> fdSlider;
    float btnNum = 0;  // progress, in taps
    int btnMax = 5;    // taps needed
    int closeBtnTime = 5;
    int fdIndex = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void onBtn();
    void onDele();

private:
    engine::Routine decay();
    void showProgress();
};

}  // namespace game
