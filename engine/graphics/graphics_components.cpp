/*
 * Registers the visual, camera and light component types in one call.
 */
#include "engine/graphics/graphics_components.hpp"

namespace engine {

void registerGraphicsComponents() {
    registerComponents<Visual, Camera, Light>();
}

}  // namespace engine
