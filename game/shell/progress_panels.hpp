#pragma once

#include <functional>
#include <vector>

#include "engine/resources/assets.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/progress_bar.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// A panel with a bar that fills in steps of real time, over a background
// picked at random. Both places where the game waits show one.
class BarPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<BarPanel>& c);

    engine::Handle<engine::ProgressBar> slider;  // its maximum must be 1
    engine::Handle<engine::Image> bgImg;
    std::vector<const engine::Sprite*> sprites;  // candidate backgrounds
    float speed = 0.1f;                          // added to the bar per step

    // A bar leads from one scene into the next and hides itself when full.
    bool keptAcrossScenes() const override { return true; }

protected:
    void pickBackground();
    // Adds `speed` every 0.1 s of real time until the bar is full, then `done`.
    engine::Routine fill(std::function<void()> done);
};

// The cold-start bar before the menu.
class StartPanel : public BarPanel {
public:
    static void describe(engine::ClassBuilder<StartPanel>& c);

    void ShowPanel() override;
    void Init() override;
    void GoMain();
};

// The bar shown on every move into a mission or back to the menu.
class LoadPanel : public BarPanel {
public:
    static void describe(engine::ClassBuilder<LoadPanel>& c);

    void ShowPanel() override;
    void Init() override;
    // Called right after showing the panel: fills the bar, then runs `action`
    // and hides the panel.
    void GoMain(std::function<void()> action);
};

}  // namespace game
