/*
 * Lets the player in and out of one vehicle. The trigger callbacks only note who stands in the
 * zone and show or hide the button; update polls the key and the control slots each frame and
 * calls Driving. Driving's record is shared between zones, so each zone first checks whether its
 * own vehicle is the occupied one.
 */
#include "kit/vehicles/get_in_zone.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/vehicles/driving.hpp"

namespace kit {

void GetInZone::describe(engine::ClassBuilder<GetInZone>& c) {
    c.field("vehicle", &GetInZone::vehicle);
}

namespace {

// The player's own object, whichever of his colliders touched.
engine::GameObject* playerOf(engine::Collider& collider) {
    engine::Rigidbody* body = collider.attachedRigidbody();
    // The tag is tested on the rigidbody's object, or on the collider's own when it has no body.
    engine::GameObject& owner = body ? body->gameObject() : collider.gameObject();
    return owner.compareTag("Player") ? &owner : nullptr;
}

}  // namespace

void GetInZone::awake() {
    if (!vehicle) vehicle = gameObject().getComponentInParent<VehicleController>();
}

void GetInZone::onTriggerEnter(engine::Collider& other) {
    engine::GameObject* player = playerOf(other);
    if (!player) return;
    player_ = player;
    showButton(true);
}

void GetInZone::onTriggerExit(engine::Collider& other) {
    // Other objects leaving the zone must not hide the button while the player still stands in it.
    if (!player_ || playerOf(other) != player_.get()) return;
    player_.reset();
    showButton(false);
}

void GetInZone::update() {
    VehicleController* mine = vehicle.get();
    // Nobody gets in or out while time stands (the map, a pause).
    if (!mine || tree().time().deltaTime() <= 0) return;
    Driving& driving = Driving::of(world());
    const ControlSlots& slots = ControlSlots::of(world());
    // Null in simple mode or without a manager; "E" then acts on Driving directly.
    MissionControls* manager = slots.touch() ? slots.manager.get() : nullptr;
    bool key = tree().service<engine::Input>().getKeyDown("E");
    if (driving.vehicle() == mine) {
        if (manager && key) manager->GetOutVehicle();
        // The slot is read after the call above, so a change made there counts in this frame.
        if (manager ? !slots.driving : key) driving.getOut();
        return;
    }
    // Getting into another vehicle hides the player without a trigger exit.
    if (player_ && !player_->activeInHierarchy()) player_.reset();
    if (!player_ || driving.vehicle()) return;
    if (manager && key) manager->GetInVehicle();
    if (manager ? slots.driving : key) driving.getIn(*player_, *mine);
    // Once he is seated, only a new trigger enter makes him a candidate again.
    if (driving.vehicle() == mine) player_.reset();
}

void GetInZone::showButton(bool shown) {
    if (MissionControls* manager = ControlSlots::of(world()).manager.get())
        if (manager->getInVehicle) manager->getInVehicle->setActive(shown);
}

}  // namespace kit
