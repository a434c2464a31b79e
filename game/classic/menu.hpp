#pragma once

#include <string_view>

#include "engine/audio/audio_source.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace game {

// The classic menu: an older front end of scene objects, whose play button
// leads to the classic level selection and whose store button to the coin
// store. Its settings and quit views are objects of its own scene.
class Menu : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Menu>& c);

    engine::Handle<engine::GameObject> SettingsPanel;
    engine::Handle<engine::GameObject> MenuPanel;
    engine::Handle<engine::GameObject> QuitPanel;
    engine::Handle<engine::GameObject> Musicon;   // the button that turns the music on
    engine::Handle<engine::GameObject> Musicoff;  // the button that turns it off
    engine::Handle<engine::AudioSource> BtnCLick;

    void start() override;

    void Play();
    void store();
    void Settings();
    void SettingsClose();
    // Opens the quit view, which asks before the game ends.
    void Quit();
    void Yes();
    void no();
    void Ldr();
    void ach();
    void shr();
    void MoreGames();
    void Noads();
    void MusicOff();
    void MusicOn();
    void GPlusSignIn() {}
    // After a game-services sign-in: opens what the remote flags ask for.
    void HandleauthenticationSucceededEvent(std::string_view obj);

private:
    // The click, then the handler's name in the log.
    void clicked(std::string_view name);
    void showMusicToggles(bool musicOn);
};

}  // namespace game
