#pragma once

#include "engine/graphics/camera.hpp"
#include "engine/graphics/light.hpp"
#include "engine/graphics/visual.hpp"

namespace engine {

// Makes the graphics components known to content by name.
void registerGraphicsComponents();

}  // namespace engine
