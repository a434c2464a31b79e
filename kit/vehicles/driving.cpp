/*
 * Seats a player in a vehicle and sets him down again. getIn records the pair, deactivates the
 * player and switches to the driving camera; getOut clears the pair, places and reactivates the
 * player, and switches back. The record is a service of the world's tree, so callers in the same
 * world share one seat.
 */
#include "kit/vehicles/driving.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/world/world_access.hpp"
#include "kit/camera/player_camera.hpp"
#include "kit/camera/vehicle_camera.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/heading.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

namespace {

constexpr float kDoorSide = 2.5f;  // metres left of the vehicle, without an exit point

// Getting in and out is rare, so the cameras are looked up then.
void followWithCameras(engine::World& world, engine::GameObject* vehicle) {
    if (auto* onFoot = treeOf(world).findObjectOfType<PlayerCamera>(true))
        onFoot->setEnabled(!vehicle);
    if (auto* driving = treeOf(world).findObjectOfType<VehicleCamera>(true)) {
        driving->target = vehicle;
        driving->setEnabled(vehicle != nullptr);
    }
}

}  // namespace

Driving& Driving::of(engine::World& world) {
    return treeOf(world).service<Driving>();
}

void Driving::getIn(engine::GameObject& player, VehicleController& vehicle) {
    // The seat counts as taken only while both handles are set; a half-empty record is
    // overwritten.
    if (vehicle_ && driver_) return;
    vehicle_ = &vehicle;
    driver_ = &player;
    if (MissionControls* manager = ControlSlots::of(player.world()).manager.get())
        if (manager->getInVehicle) manager->getInVehicle->setActive(false);
    player.setActive(false);
    followWithCameras(player.world(), &vehicle.gameObject());
}

void Driving::getOut() {
    // Each accessor also checks the other handle, so both are read before either is reset.
    VehicleController* vehicle = this->vehicle();
    engine::GameObject* player = driver();
    vehicle_.reset();
    driver_.reset();
    // The record is already cleared here, even when one half of the pair was gone.
    if (!vehicle || !player) return;

    engine::Transform& car = vehicle->transform();
    glm::vec3 heading = flat(car.forward());
    player->transform().setPosition(vehicle->exitPoint ? vehicle->exitPoint->transform().position()
                                                       : car.position() - car.right() * kDoorSide);
    // Only the heading is kept, so he stands upright beside a tilted car.
    player->transform().setRotation(headingRotation(headingOf(heading)));
    // He steps out standing, not with the speed he had when he got in.
    if (auto* body = player->getComponent<engine::Rigidbody>()) body->velocity = glm::vec3(0.f);
    player->setActive(true);
    followWithCameras(player->world(), nullptr);
}

}  // namespace kit
