/*
 * Lets the player choose a level, at the price of one brawn, and unlock the next one for a video.
 * Init() locks every button and then opens as many as the wallet's level count allows. A chosen
 * level is stored, the menus are hidden and the load panel carries on to the next scene.
 * UnlockPanel raises the count and then has LevelPanel, if it exists, read it again.
 */
#include "game/panels/level_panel.hpp"

#include <charconv>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/ad_show_btn.hpp"
#include "game/bridge/rewarded_video.hpp"
#include "game/panels/main_panel.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/brawn_panel.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/level_table.hpp"
#include "game/shell/progress_panels.hpp"
#include "game/shell/sounds.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

void LevelPanel::describe(engine::ClassBuilder<LevelPanel>& c) {
    c.base<BasePanel>()
        .field("levelButtons", &LevelPanel::levelButtons)
        .field("pages", &LevelPanel::pages)
        .field("CloseBtn", &LevelPanel::CloseBtn)
        .field("pageIndex", &LevelPanel::pageIndex)
        .call(
            "GetClickLevelID",
            [](LevelPanel& panel, std::string_view text) {
                int level = 0;
                auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
                // The whole text must be a number: "12" gives 12, while "3a" stops at the a and is
                // refused, as are empty text and leading spaces.
                if (error == std::errc() && end == text.data() + text.size())
                    panel.GetClickLevelID(level);
                else
                    panel.log().error("GetClickLevelID: not a level number: " + std::string(text));
            })
        .method("UnLocked", &LevelPanel::UnLocked)
        .method("PagePrev", &LevelPanel::PagePrev)
        .method("PageNext", &LevelPanel::PageNext);
}

void LevelPanel::Init() {
    if (CloseBtn)
        CloseBtn->onClick.add([this] {
            AdShow::AdHome(world());
            UIManager::Instance(world()).HidePanel<LevelPanel>();
        });
    // Locking comes first because SetUnLockingStatus() only ever unlocks; in reverse order each
    // level would end up locked.
    LockLevels();
    SetUnLockingStatus();
    pageIndex = 0;
}

void LevelPanel::setLocked(engine::GameObject& levelButton, bool locked) {
    if (auto* button = levelButton.getComponent<engine::Button>()) button->interactable = !locked;
    // The lock picture is the button's second child, so reordering the children would switch the
    // wrong one.
    if (engine::GameObject* lock = levelButton.child(1)) lock->setActive(locked);
}

void LevelPanel::LockLevels() {
    for (auto& entry : levelButtons)
        if (entry) setLocked(*entry, true);
}

void LevelPanel::SetUnLockingStatus() {
    int unlocked = BrawnManager::Instance(world()).Levels();
    // Levels open from the front: a count of 3 frees buttons 0, 1 and 2. A count beyond the list
    // stops at its end.
    for (int i = 0; i < unlocked && i < static_cast<int>(levelButtons.size()); ++i)
        if (levelButtons[i]) setLocked(*levelButtons[i], false);
}

void LevelPanel::ShowLevelUnlocked() {
    if (engine::GameObject* banner = gameObject().findDescendant(kLevelUnlockedPanel))
        banner->setActive(true);
}

void LevelPanel::GetClickLevelID(int levelID) {
    engine::World& w = world();
    auto& wallet = BrawnManager::Instance(w);
    auto& ui = UIManager::Instance(w);
    // Without a brawn the player is sent to BrawnPanel and nothing is stored or spent.
    if (wallet.Brawns() <= 0) {
        ui.ShowPanel<BrawnPanel>();
        return;
    }
    // The level chosen first: the wallet's flush then keeps both in one sync.
    settingsOf(w).setInt(kLevelClick, levelID);
    wallet.setBrawns(wallet.Brawns() - 1);
    // The choice is also kept on the wallet, beside the saved setting.
    wallet.tempLevelId = levelID;
    // Shown before the menus are hidden, and before GetPanel() below looks for it.
    ui.ShowPanel<LoadPanel>();
    ui.HidePanel<MainPanel>();
    ui.HidePanel<LevelPanel>();
    leaveScene(w);
    if (LoadPanel* load = ui.GetPanel<LoadPanel>())
        load->GoMain([&w] {
            loadScene(w, "LoadScene");
            playSound(w, kButtonSound);
        });
}

void LevelPanel::UnLocked() {
    UIManager::Instance(world()).ShowPanel<UnlockPanel>();
}

void LevelPanel::PageNext() {
    if (pages.empty()) return;
    // Wraps round: with 3 pages, index 2 goes to 0. PagePrev() does the reverse, from 0 to 2.
    if (++pageIndex >= static_cast<int>(pages.size())) pageIndex = 0;
    showPage();
}

void LevelPanel::PagePrev() {
    if (pages.empty()) return;
    if (--pageIndex < 0) pageIndex = static_cast<int>(pages.size()) - 1;
    showPage();
}

void LevelPanel::showPage() {
    // All pages are hidden first, so it does not matter which was showing. pageIndex must be in
    // range; the two callers ensure that by wrapping and by returning early when there are no
    // pages.
    for (auto& page : pages)
        if (page) page->setActive(false);
    if (auto& page = pages[pageIndex]) page->setActive(true);
    AdShow::AdCom(world());
}

void UnlockPanel::describe(engine::ClassBuilder<UnlockPanel>& c) {
    c.base<MenuDialog>()
        .field("unLockBtn", &UnlockPanel::unLockBtn)
        .field("closeBtn", &UnlockPanel::closeBtn)
        .method("UnLockLevel", &UnlockPanel::UnLockLevel);
}

void UnlockPanel::Init() {
    onClick(closeBtn, [this] { UIManager::Instance(world()).HidePanel<UnlockPanel>(); });
    // This one sounds before it asks for the video.
    if (unLockBtn)
        unLockBtn->onClick.add([this] {
            playSound(world(), kButtonSound);
            UnLockLevel();
        });
}

void UnlockPanel::UnLockLevel() {
    engine::World& w = world();
    rewardedVideo(
        *this, "unLock",
        [&w] {
            // The level count must move first, since SetUnLockingStatus() reads it afresh to
            // decide which buttons open.
            BrawnManager::Instance(w).NextLevel();
            auto& ui = UIManager::Instance(w);
            // The level list may not exist; the unlock itself is already in the wallet and does
            // not depend on it.
            if (auto* levels = ui.GetPanel<LevelPanel>()) {
                levels->SetUnLockingStatus();
                levels->ShowLevelUnlocked();
            }
            ui.HidePanel<UnlockPanel>();
        },
        {"恭喜成功解锁下一关卡!", "Congratulations on successfully unlocking the next level!"},
        {"解锁关卡失败!", "Unlock level failed!"});
}

}  // namespace game
