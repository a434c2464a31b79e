#include "kit/hud/register_hud.hpp"

#include "engine/core/class_info.hpp"
#include "kit/hud/crosshair.hpp"

namespace kit {

void registerHudComponents() {
    engine::registerComponents<Crosshair>();
}

}  // namespace kit
