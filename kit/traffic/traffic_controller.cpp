#include "kit/traffic/traffic_controller.hpp"

#include "engine/core/game_object.hpp"
#include "engine/world/world.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

void TrafficController::start() {
    player_ = world().findWithTag("Player");
}

engine::GameObject* TrafficController::player() const {
    if (VehicleController* driven = Driving::of(world()).vehicle()) return &driven->gameObject();
    engine::GameObject* onFoot = player_.get();
    return onFoot && onFoot->activeInHierarchy() ? onFoot : nullptr;
}

}  // namespace kit
