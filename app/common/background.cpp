#include "app/common/background.hpp"

#include <string_view>

#include "engine/input/input.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/ui/finger.hpp"
#include "engine/ui/touches.hpp"
#include "engine/world/world.hpp"

namespace app {

namespace {

void applicationPaused(engine::World& world, bool paused) {
    world.forEachObject([paused](engine::GameObject& o) {
        o.sendMessage("OnApplicationPause", paused ? "true" : "false");
    });
}

}  // namespace

void enterBackground(engine::World& world, engine::Finger& pointer, engine::Touches& touches) {
    pointer.cancel();
    touches.cancelAll();
    engine::Input& input = world.service<engine::Input>();
    for (std::string_view key : engine::Input::keyNames()) input.setKey(key, false);
    applicationPaused(world, true);
    // A phone may end an app in the background without a word: what it saved must be
    // on disk before it goes.
    world.settings().sync();
}

void enterForeground(engine::World& world) {
    applicationPaused(world, false);
}

}  // namespace app
