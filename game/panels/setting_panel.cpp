/*
 * Drives the settings screen and the two yes-or-no dialogs it opens. Init asks the host for its
 * channel record, and the reply decides whether logout and mail show and how the exit button
 * behaves. ShowPanel sets the music and sound switches from the music object, and a click then
 * flips a switch and that object together. Both dialogs share ConfirmDialog's wiring and differ in
 * the yes() they supply.
 */
#include "game/panels/setting_panel.hpp"

#include "engine/core/field_codec.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/channel.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/button_click.hpp"
#include "game/shell/sounds.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

// A handle that is not set is skipped, so a layout may leave out a button.
void show(const engine::Handle<engine::Button>& button, bool on) {
    if (button) button->gameObject().setActive(on);
}

// One switch: the button of its state shows, the other hides.
void showSwitch(const engine::Handle<engine::Button>& onBtn,
                const engine::Handle<engine::Button>& offBtn, bool on) {
    show(onBtn, on);
    show(offBtn, !on);
}

}  // namespace

void SettingPanel::describe(engine::ClassBuilder<SettingPanel>& c) {
    c.base<BasePanel>()
        .field("closeBtn", &SettingPanel::closeBtn)
        .field("musicOpenBtn", &SettingPanel::musicOpenBtn)
        .field("musicCloseBtn", &SettingPanel::musicCloseBtn)
        .field("soundOpenBtn", &SettingPanel::soundOpenBtn)
        .field("soundCloseBtn", &SettingPanel::soundCloseBtn)
        .field("exitBtn", &SettingPanel::exitBtn)
        .field("logoutBtn", &SettingPanel::logoutBtn)
        .field("exitBool", &SettingPanel::exitBool)
        .field("email", &SettingPanel::email);
}

void SettingPanel::Init() {
    engine::World& w = world();
    // The reply holds a handle rather than a plain pointer, so one that comes after the panel is
    // gone ends at the null check.
    ClientIdeSystem::Control(
        w, ClientIde::ChannelInfo,
        [self = engine::Handle<SettingPanel>(this)](const ChannelObj& channel) {
            SettingPanel* panel = self.get();
            if (!panel) return;
            // Kept for the exit click, which reads it at press time. The reply does not hide
            // exitBtn; it only changes what a press does.
            panel->exitBool = channel.showExit;
            show(panel->logoutBtn, channel.showLogout);
            if (panel->email) {
                panel->email->gameObject().setActive(channel.showMail);
                panel->email->text = AdShow::AdMailLine(panel->world(), channel.mail);
            }
        });

    onClick(closeBtn, [&w] { UIManager::Instance(w).HidePanel<SettingPanel>(); });
    // A press on the shown "on" button turns music off, so the pair flips to the other button
    // first. Without a music object the buttons still flip and nothing more happens.
    onClick(musicOpenBtn, [this, &w] {
        showSwitch(musicOpenBtn, musicCloseBtn, false);
        if (BKMusic* music = BKMusic::Instance(w)) music->StopMusic();
    });
    onClick(musicCloseBtn, [this, &w] {
        showSwitch(musicOpenBtn, musicCloseBtn, true);
        if (BKMusic* music = BKMusic::Instance(w)) music->PlayMusic(kMusic);
    });
    // The click is heard only as sounds go on: turning them off stops it at once.
    if (soundOpenBtn)
        soundOpenBtn->onClick.add([this, &w] {
            showSwitch(soundOpenBtn, soundCloseBtn, false);
            playSound(w, kButtonSound);
            if (BKMusic* music = BKMusic::Instance(w)) music->StopSound();
        });
    onClick(soundCloseBtn, [this, &w] {
        showSwitch(soundOpenBtn, soundCloseBtn, true);
        if (BKMusic* music = BKMusic::Instance(w)) music->OpenSound();
    });
    // The host's own quit dialog makes no click of the game's.
    if (exitBtn)
        exitBtn->onClick.add([this, &w] {
            // False hands the quit to the host and ends here. True opens ExitPanel, which asks the
            // channel once more before it lets itself be seen.
            if (!exitBool) return AdShow::AdQuit(w);
            UIManager::Instance(w).ShowPanel<ExitPanel>();
            playSound(w, kButtonSound);
        });
    onClick(logoutBtn, [&w] { UIManager::Instance(w).ShowPanel<LogoutPanel>(); });
}

void SettingPanel::ShowPanel() {
    BasePanel::ShowPanel();
    engine::World& w = world();
    // Read again at each opening. Only a value of exactly 0 counts as off, so 0.5 shows the "on"
    // button. Without a music object the buttons keep the state they had.
    if (BKMusic* music = BKMusic::Instance(w)) {
        showSwitch(musicOpenBtn, musicCloseBtn, music->MusicValue() != 0.f);
        showSwitch(soundOpenBtn, soundCloseBtn, music->SoundValue() != 0.f);
    }
    ClientIdeSystem::Control(w, ClientIde::Native, "101", Test::Yes);
}

void SettingPanel::HidePanel(std::function<void()> cellBack) {
    // cellBack is moved into the base call and must not be used after it.
    BasePanel::HidePanel(std::move(cellBack));
    AdShow::AdHome(world());
}

void ConfirmDialog::describe(engine::ClassBuilder<ConfirmDialog>& c) {
    c.base<MenuDialog>()
        .field("noBtn", &ConfirmDialog::noBtn)
        .field("yesBtn", &ConfirmDialog::yesBtn);
}

void ConfirmDialog::Init() {
    // className() stands for the dialog at hand, so this one wiring closes ExitPanel and
    // LogoutPanel alike. The yes button reaches the right action through the virtual yes().
    onClick(noBtn, [this] { UIManager::Instance(world()).HidePanel(className()); });
    onClick(yesBtn, [this] { yes(); });
}

void ExitPanel::describe(engine::ClassBuilder<ExitPanel>& c) {
    c.base<ConfirmDialog>().method("ExitGame", &ExitPanel::ExitGame);
}

void ExitPanel::ShowPanel() {
    // Unseen and inert until the channel's answer says the dialog is ours.
    gameObject().setActive(false);
    engine::Handle<ExitPanel> self(this);
    // Gives null once the panel is destroyed or already hiding, so a late answer neither fades in
    // a dialog that is closing nor hides it a second time.
    auto live = [self]() -> ExitPanel* {
        ExitPanel* panel = self.get();
        return panel && !panel->hiding() ? panel : nullptr;
    };
    // One of two callbacks settles the dialog: the first fades it in, the second takes it down.
    // Until then it stays inactive, which is why the base ShowPanel is not called here.
    AdShow::AdQuitFrom(
        world(),
        [live] {
            if (ExitPanel* panel = live()) {
                AdShow::AdCom(panel->world());
                panel->PanelFadeIn();
            }
        },
        // The host's dialog stands in: this one goes, so the next asks again.
        [live] {
            if (ExitPanel* panel = live())
                UIManager::Instance(panel->world()).HidePanel<ExitPanel>();
        });
}

void ExitPanel::ExitGame() {
    AdShow::AdQuit(world());
}

void LogoutPanel::describe(engine::ClassBuilder<LogoutPanel>& c) {
    c.base<ConfirmDialog>().method("LogoutGame", &LogoutPanel::LogoutGame);
}

void LogoutPanel::LogoutGame() {
    AdShow::AdLogout(world());
}

}  // namespace game
