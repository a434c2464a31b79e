/*
 * Answers the classic menu's buttons, mostly by a click sound and a log line followed by one
 * action: a scene load, a swap of panels, or a call to the host or the game services. The panels
 * are swapped within the scene, so opening settings or the quit question loads nothing. The music
 * state is not kept in this class: the audio mixer's listener volume holds it, and start() reads
 * it back to pick the right toggle.
 */
#include "game/classic/menu.hpp"

#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/missions/page_actions.hpp"
#include "game/missions/scene_objects.hpp"
#include "game/missions/timer.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/gs_config.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

// The strings are the names that content uses for these members, so a member renamed in C++ should
// keep its string here.
void Menu::describe(engine::ClassBuilder<Menu>& c) {
    c.field("SettingsPanel", &Menu::SettingsPanel)
        .field("MenuPanel", &Menu::MenuPanel)
        .field("QuitPanel", &Menu::QuitPanel)
        .field("Musicon", &Menu::Musicon)
        .field("Musicoff", &Menu::Musicoff)
        .field("BtnCLick", &Menu::BtnCLick)
        .method("Play", &Menu::Play)
        .method("store", &Menu::store)
        .method("Settings", &Menu::Settings)
        .method("SettingsClose", &Menu::SettingsClose)
        .method("Quit", &Menu::Quit)
        .method("Yes", &Menu::Yes)
        .method("no", &Menu::no)
        .method("Ldr", &Menu::Ldr)
        .method("ach", &Menu::ach)
        .method("shr", &Menu::shr)
        .method("MoreGames", &Menu::MoreGames)
        .method("Noads", &Menu::Noads)
        .method("MusicOff", &Menu::MusicOff)
        .method("MusicOn", &Menu::MusicOn)
        .method("GPlusSignIn", &Menu::GPlusSignIn)
        .method("HandleauthenticationSucceededEvent", &Menu::HandleauthenticationSucceededEvent);
}

void Menu::start() {
    // A failure raised by a mission's clock must not outlast the mission, so the shared flag is
    // lowered here as well.
    Timer::levelfailedz(world()) = false;
    runPageActions(world(), gameConfigs::statics(world()).MENU_page, 1);
    AdShow::AdHome(world());
    // The music switch lasts for the run, so a menu opened again shows the
    // toggle that matches it.
    showMusicToggles(tree().service<engine::AudioMixer>().listenerVolume() > 0);
}

// An empty name plays the sound and logs nothing, which is how Quit, Yes and no call it.
void Menu::clicked(std::string_view name) {
    if (BtnCLick) BtnCLick->play();
    if (!name.empty()) log().info(std::string(name));
}

void Menu::Play() {
    clicked("Play");
    loadScene(world(), "LevelSelection");
}

void Menu::store() {
    clicked("store");
    loadScene(world(), "store");
}

void Menu::Settings() {
    clicked("Settings");
    hide(MenuPanel);
    show(SettingsPanel);
}

void Menu::SettingsClose() {
    clicked("SettingsClose");
    show(MenuPanel);
    hide(SettingsPanel);
}

void Menu::Quit() {
    clicked({});
    hide(MenuPanel);
    show(QuitPanel);
}

void Menu::Yes() {
    clicked({});
    hostOf(world()).quit();
}

void Menu::no() {
    clicked({});
    hide(QuitPanel);
    show(MenuPanel);
}

void Menu::Ldr() {
    clicked("ldr");
    GSConfig::ShowLeaderBoard(world());
}

void Menu::ach() {
    clicked("ach");
    GSConfig::ShowAchievements(world());
}

void Menu::shr() {
    clicked("shr");
}

void Menu::MoreGames() {
    clicked("MoreGames");
}

void Menu::Noads() {
    clicked("Noads");
}

// Silences the listener instead of stopping a source, so MusicOn only has to set the volume back
// to 1. Neither handler goes through clicked(), so they make no click sound.
void Menu::MusicOff() {
    log().info("off");
    showMusicToggles(false);
    tree().service<engine::AudioMixer>().setListenerVolume(0);
}

void Menu::MusicOn() {
    log().info("on");
    showMusicToggles(true);
    tree().service<engine::AudioMixer>().setListenerVolume(1);
}

// Each button offers the change that is still possible: with the music on, Musicon is hidden and
// Musicoff is shown.
void Menu::showMusicToggles(bool musicOn) {
    if (Musicon) Musicon->setActive(!musicOn);
    if (Musicoff) Musicoff->setActive(musicOn);
}

void Menu::HandleauthenticationSucceededEvent(std::string_view /*obj*/) {
    // The three flags are tested independently, so one sign-in can ask for several views, in the
    // order achievements, leaderboard, saved games.
    const ZadaRudozez2015::Statics& flags = ZadaRudozez2015::statics(world());
    if (flags.ShowAchievementsOnSignIn) GSConfig::ShowAchievements(world());
    if (flags.ShowLeaderBoardsOnSignIn) GSConfig::ShowLeaderBoard(world());
    if (flags.ShowSavedGamessOnSignIn) GSConfig::ShowSavedGames(world());
}

}  // namespace game
