#pragma once

#include "engine/ui/button.hpp"
#include "game/shell/base_panel.hpp"

namespace game {

// Shown by the mission code when a mission is won. Stops time; the next
// mission, the same one again (each for a brawn) or the menu.
class WinPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<WinPanel>& c);

    engine::Handle<engine::Button> nextBtn;  // hidden once the last mission is won
    engine::Handle<engine::Button> restartBtn;
    engine::Handle<engine::Button> homeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    // Unlocks one more level, also after replaying an earlier mission, and
    // plays the mission after the one just won.
    void Next();
    void Restart();
    void GoHome();
};

// Shown by the mission code when a mission is lost. Stops time; the same
// mission again (for a brawn) or the menu. Either way clears the clock's
// failure flag.
class LostPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<LostPanel>& c);

    engine::Handle<engine::Button> restartBtn;
    engine::Handle<engine::Button> homeBtn;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;

    void Restart();
    void GoHome();
};

}  // namespace game
