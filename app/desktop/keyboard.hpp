#pragma once

#include <optional>
#include <string_view>

#include <SDL.h>

namespace desktop {

// The game's name of a key on the keyboard: arrows and WASD drive and walk,
// Space jumps or brakes, Shift runs or boosts, E gets in or out, C changes the
// view at the wheel, M opens and closes the map, Return answers OK, F aims and
// fires, Escape pauses.
std::optional<std::string_view> gameKey(SDL_Scancode key);

}  // namespace desktop
