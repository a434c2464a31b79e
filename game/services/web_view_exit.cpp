#include "game/services/web_view_exit.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/world/world.hpp"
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
    return world.service<ExitPage>().url;
}

void WebViewExit::update() {
    if (world().service<engine::Input>().getKeyDown("Back")) ShowExit();
}

void WebViewExit::ShowExit() {
    std::string& url = ExitPageURL(world());
    if (gameConfigs* facade = gameConfigs::mee(world())) url = facade->ExitPageURL;
    if (IsMoreGamesShowing) {
        world().host().call(AndroidCall::hideWebView, "");
        IsMoreGamesShowing = false;
    } else if (IsExitShowing) {
        world().host().call(AndroidCall::hideWebView, "");
        IsExitShowing = false;
    } else if (!url.empty()) {
        IsExitShowing = true;
    } else {
        const std::string& scene = world().activeScene().name();
        engine::GameObject* controls = world().find("UIcontrols(Clone)");
        if (scene.find("Level") != std::string::npos && scene != "Levelcomplete" && controls)
            controls->sendMessage("Quitpagefunc");
        else
            world().host().quit();
    }
}

}  // namespace game
