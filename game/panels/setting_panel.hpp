#pragma once

#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/base_panel.hpp"
#include "game/shell/menu_dialog.hpp"

namespace game {

// Music and sound on and off (kept by the music object across restarts), the
// support e-mail, and the ways to quit and to log out; the host's channel
// record says which of the last three show.
class SettingPanel : public BasePanel {
public:
    static void describe(engine::ClassBuilder<SettingPanel>& c);

    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Button> musicOpenBtn;  // shown while music is on
    engine::Handle<engine::Button> musicCloseBtn;
    engine::Handle<engine::Button> soundOpenBtn;  // shown while sounds are on
    engine::Handle<engine::Button> soundCloseBtn;
    engine::Handle<engine::Button> exitBtn;
    engine::Handle<engine::Button> logoutBtn;
    bool exitBool = false;  // the channel lets the game show its own exit dialog
    engine::Handle<engine::Text> email;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
};

// A yes-or-no question over the settings: no closes it, yes does its one thing.
class ConfirmDialog : public MenuDialog {
public:
    static void describe(engine::ClassBuilder<ConfirmDialog>& c);

    engine::Handle<engine::Button> noBtn;
    engine::Handle<engine::Button> yesBtn;

    void Init() override;

protected:
    virtual void yes() = 0;
};

// Quit the game: the host quits.
class ExitPanel : public ConfirmDialog {
public:
    static void describe(engine::ClassBuilder<ExitPanel>& c);

    // Shows only when the channel allows the game's own exit dialog; otherwise
    // the host's quit dialog is asked for instead.
    void ShowPanel() override;
    void ExitGame();

protected:
    void yes() override { ExitGame(); }
};

// Log out of the host's account.
class LogoutPanel : public ConfirmDialog {
public:
    static void describe(engine::ClassBuilder<LogoutPanel>& c);

    void LogoutGame();

protected:
    void yes() override { LogoutGame(); }
};

}  // namespace game
