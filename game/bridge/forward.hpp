#pragma once

#include <string_view>

#include "game/class_names.hpp"

namespace engine {
class World;
}

namespace game {

// Calls a named method on the first live component of a class given by name,
// so that the caller does not depend on that class (a view or facade that
// may not be in this build or scene). False, doing nothing, when none is live.
bool forward(engine::World& world, ClassName className, std::string_view method,
             std::string_view text = "");

}  // namespace game
