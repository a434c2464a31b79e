/*
 * Registers the animator class so that content can create it.
 */
#include "engine/animation/animation_components.hpp"

namespace engine {

void registerAnimationComponents() {
    registerComponents<Animator>();
}

}  // namespace engine
