/*
 * Registers NavAgent, so that content can name it.
 */
#include "engine/navigation/navigation_components.hpp"

namespace engine {

void registerNavigationComponents() {
    registerComponents<NavAgent>();
}

}  // namespace engine
