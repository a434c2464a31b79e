#pragma once

#include <functional>

#include "engine/ui/button.hpp"

namespace game {

// How the game's buttons answer a click: the work first, then the click sound.
// A button the template left out is skipped.
void onClick(const engine::Handle<engine::Button>& button, std::function<void()> action);

// Whether the button takes clicks; one that does not is drawn faded, so that
// the player sees it is not for now.
void setInteractable(engine::Button& button, bool on);

}  // namespace game
