#include "game/shell/button_click.hpp"

#include "engine/world/world.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/sounds.hpp"

namespace game {

void onClick(const engine::Handle<engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    engine::World& world = button->world();
    button->onClick.add([&world, action = std::move(action)] {
        if (action) action();
        playSound(world, kButtonSound);
    });
}

}  // namespace game
