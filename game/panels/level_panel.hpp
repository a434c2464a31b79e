#pragma once

#include <vector>

#include "engine/ui/button.hpp"
#include "game/shell/menu_dialog.hpp"

namespace game {

// The level map: ten missions on pages, locked until unlocked; picking one
// spends a brawn and starts it through the loading bar.
class LevelPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<LevelPanel>& c);

    // Entry 0 is level 1; each has a button and, as its second child, a lock icon.
    std::vector<engine::Handle<engine::GameObject>> levelButtons;
    std::vector<engine::Handle<engine::GameObject>> pages;  // exactly one is active
    engine::Handle<engine::Button> CloseBtn;
    int pageIndex = 0;

    void Init() override;

    void LockLevels();
    void SetUnLockingStatus();
    void GetClickLevelID(int levelID);
    void UnLocked();
    void PagePrev();
    void PageNext();
    // After an unlock: the banner "LevelUnlockedPanel" below the map, if it has one.
    void ShowLevelUnlocked();

private:
    void setLocked(engine::GameObject& levelButton, bool locked);
    void showPage();
};

// Unlocks the next level for a rewarded video.
class UnlockPanel : public MenuDialog {
public:
    static void describe(engine::ClassBuilder<UnlockPanel>& c);

    engine::Handle<engine::Button> unLockBtn;
    engine::Handle<engine::Button> closeBtn;

    void Init() override;
    void UnLockLevel();
};

}  // namespace game
