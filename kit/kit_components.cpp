/*
 * Registers the engine's component classes first, then the kit's through one function per folder;
 * a new folder of components needs its own call here before content can name its classes.
 */
#include "kit/kit_components.hpp"

#include "engine/content/engine_components.hpp"
#include "kit/camera/register_camera.hpp"
#include "kit/character/register_character.hpp"
#include "kit/controls/register_controls.hpp"
#include "kit/hud/register_hud.hpp"
#include "kit/traffic/register_traffic.hpp"
#include "kit/ui/register_ui.hpp"
#include "kit/vehicles/register_vehicles.hpp"

namespace kit {

void registerComponents() {
    engine::registerEngineComponents();
    registerControlsComponents();
    registerCameraComponents();
    registerVehicleComponents();
    registerCharacterComponents();
    registerTrafficComponents();
    registerHudComponents();
    registerUiComponents();
}

}  // namespace kit
