/*
 * Hands both camera component classes to the engine's registry in a single call.
 */
#include "kit/camera/register_camera.hpp"

#include "engine/core/class_info.hpp"
#include "kit/camera/player_camera.hpp"
#include "kit/camera/vehicle_camera.hpp"

namespace kit {

void registerCameraComponents() {
    engine::registerComponents<PlayerCamera, VehicleCamera>();
}

}  // namespace kit
