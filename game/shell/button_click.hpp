#pragma once

#include <functional>

#include "engine/ui/button.hpp"

namespace game {

// How the game's buttons answer a click: the work first, then the click sound.
// A button the template left out is skipped.
void onClick(const engine::Handle<engine::Button>& button, std::function<void()> action);

}  // namespace game
