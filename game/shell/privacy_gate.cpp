/*
 * Fits the first scene's canvas to the screen, then loads scene 1 from start. Apart from that
 * path, showPPScene chooses between opening the game and showing the dialog, by the consent that
 * onEnter stores. The remaining answers are passed to the host as control requests.
 */
#include "game/shell/privacy_gate.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"

namespace game {

namespace {
constexpr const char* kAgreed = "Agree to the privacy policy";
}

void JPrivacyPolicy::describe(engine::ClassBuilder<JPrivacyPolicy>& c) {
    c.field("view", &JPrivacyPolicy::view)
        .method("openGame", &JPrivacyPolicy::openGame)
        .method("showPPScene", &JPrivacyPolicy::showPPScene)
        .method("onEnter", &JPrivacyPolicy::onEnter)
        .method("onExit", &JPrivacyPolicy::onExit)
        .method("showPP", &JPrivacyPolicy::showPP);
}

void JPrivacyPolicy::start() {
    if (view) view->setActive(false);
    glm::vec2 screen = tree().service<engine::UiScreen>().size();
    // A square screen counts as portrait: 800 by 800 gives match 0 and a reference of 576 by 1024,
    // while 1920 by 1080 gives match 1 and 1024 by 576.
    bool landscape = screen.x > screen.y;
    if (auto* scaler = getComponent<engine::CanvasScaler>()) {
        scaler->setMatchWidthOrHeight(landscape ? 1.f : 0.f);
        scaler->referenceResolution = landscape ? glm::vec2(1024, 576) : glm::vec2(576, 1024);
    }
    openGame();
}

void JPrivacyPolicy::openGame() {
    loadScene(world(), 1);
}

void JPrivacyPolicy::showPPScene() {
    if (settingsOf(world()).getString(kAgreed) == "Agreed")
        openGame();
    else if (view)
        view->setActive(true);
}

void JPrivacyPolicy::onEnter() {
    // showPPScene compares the setting with this exact text, so the two must change together.
    settingsOf(world()).setString(kAgreed, "Agreed");
    settingsOf(world()).flush();
    openGame();
}

void JPrivacyPolicy::onExit() {
    ClientIdeSystem::Control(world(), ClientIde::Quit);
}

void JPrivacyPolicy::showPP() {
    ClientIdeSystem::Control(world(), ClientIde::Yscl);
}

}  // namespace game
