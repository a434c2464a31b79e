#pragma once

#include <optional>
#include <string_view>

#include <SDL.h>

namespace desktop {

// The game's name of a key on the keyboard: arrows and WASD drive and walk,
// Space jumps, E gets in or out, F aims and fires, Escape pauses.
std::optional<std::string_view> gameKey(SDL_Scancode key);

}  // namespace desktop
