/*
 * Turns a press of the back key into one step outwards: close a view, mark the exit page, or
 * leave. The two public flags decide the step, so they must match what the host really shows.
 */
#include "game/services/web_view_exit.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world_access.hpp"
#include "game/services/android_calls.hpp"
#include "game/services/game_configs.hpp"

namespace game {

namespace {

struct ExitPage {
    std::string url;
};

}  // namespace

void WebViewExit::describe(engine::ClassBuilder<WebViewExit>& c) {
    c.field("IsMoreGamesShowing", &WebViewExit::IsMoreGamesShowing)
        .field("IsExitShowing", &WebViewExit::IsExitShowing)
        .method("ShowExit", &WebViewExit::ShowExit);
}

std::string& WebViewExit::ExitPageURL(engine::World& world) {
    return treeOf(world).service<ExitPage>().url;
}

void WebViewExit::update() {
    if (tree().service<engine::Input>().getKeyDown("Back")) ShowExit();
}

void WebViewExit::ShowExit() {
    std::string& url = ExitPageURL(world());
    // Refreshed on each request; with no facade the address from an earlier one stays.
    if (gameConfigs* facade = gameConfigs::mee(world())) url = facade->ExitPageURL;
    // Only one branch runs per press, so with both flags set the first press clears this one and
    // the second clears the other.
    if (IsMoreGamesShowing) {
        hostOf(world()).call(AndroidCall::hideWebView, "");
        IsMoreGamesShowing = false;
    } else if (IsExitShowing) {
        hostOf(world()).call(AndroidCall::hideWebView, "");
        IsExitShowing = false;
    } else if (!url.empty()) {
        IsExitShowing = true;
    } else {
        const std::string& scene = tree().activeScene().name();
        engine::GameObject* controls = tree().find("UIcontrols(Clone)");
        // "Level3" asks the level's controls to handle quitting; "Levelcomplete", or a level
        // without those controls, quits the app.
        if (scene.find("Level") != std::string::npos && scene != "Levelcomplete" && controls)
            controls->sendMessage("Quitpagefunc");
        else
            hostOf(world()).quit();
    }
}

}  // namespace game
