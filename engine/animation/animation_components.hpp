#pragma once

#include "engine/animation/animator.hpp"

namespace engine {

// Makes the animation components known to content by name.
void registerAnimationComponents();

}  // namespace engine
