#pragma once

#include <string_view>

namespace engine {
class World;
}

namespace game {

// Asks the native facade to run the actions configured for a page ("ingamepage",
// "levelfailpage") at a level. False, doing nothing, when no facade is live.
bool runPageActions(engine::World& world, std::string_view page, int level);

}  // namespace game
