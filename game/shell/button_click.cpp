/*
 * Wires click handlers that end with the button sound, and switches buttons on or off with a
 * matching fade.
 */
#include "game/shell/button_click.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/alpha_group.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/sounds.hpp"

namespace game {

namespace {
constexpr float kFaded = 0.45f;
}

void onClick(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // The world is fetched up front so that the sound needs nothing from the button, which the
    // action may have destroyed.
    engine::World& world = button->world();
    button->onClick.add([&world, action = std::move(action)] {
        if (action) action();
        playSound(world, kButtonSound);
    });
}

void setInteractable(engine::Button& button, bool on) {
    button.interactable = on;
    engine::GameObject& object = button.gameObject();
    auto* group = object.getComponent<engine::AlphaGroup>();
    if (!group) group = object.addComponent<engine::AlphaGroup>();
    group->setAlpha(on ? 1.f : kFaded);
}

}  // namespace game
