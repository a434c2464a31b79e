#include "kit/kit_components.hpp"

#include "engine/core/class_info.hpp"
#include "kit/camera/player_camera.hpp"
#include "kit/camera/vehicle_camera.hpp"
#include "kit/character/third_person_character.hpp"
#include "kit/controls/axis_button.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/controls/jump_button.hpp"
#include "kit/hud/crosshair.hpp"
#include "kit/traffic/traffic_car.hpp"
#include "kit/traffic/traffic_controller.hpp"
#include "kit/traffic/traffic_path.hpp"
#include "kit/vehicles/bike_controller.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "kit/vehicles/get_in_zone.hpp"

namespace kit {

void registerComponents() {
    engine::registerComponents<MissionControls, AxisButton, JumpButton, CarController,
                               BikeController, GetInZone, ThirdPersonCharacter, PlayerCamera,
                               VehicleCamera, TrafficController, TrafficPath, TrafficCar,
                               Crosshair>();
}

}  // namespace kit
