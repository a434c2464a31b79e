#pragma once

#include "engine/navigation/nav_agent.hpp"

namespace engine {

// Makes the navigation components known to content by name.
void registerNavigationComponents();

}  // namespace engine
