/*
 * Hands the six HUD component classes to the engine's registry in one call; the kit's
 * registerComponents runs it among the others.
 */
#include "kit/hud/register_hud.hpp"

#include "engine/core/class_info.hpp"
#include "kit/hud/crosshair.hpp"
#include "kit/hud/hud_control.hpp"
#include "kit/hud/map_view.hpp"
#include "kit/hud/objective.hpp"
#include "kit/hud/speedometer.hpp"

namespace kit {

void registerHudComponents() {
    engine::registerComponents<Crosshair, HudControl, MapView, ObjectiveMarker, Speedometer,
                               Waypoint>();
}

}  // namespace kit
