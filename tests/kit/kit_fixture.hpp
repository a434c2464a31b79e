/*
 * Gives the kit's tests a world with flat ground, vehicles, a player, cameras and mission controls
 * built on request, and steps it at 60 frames a second. Component types are registered once per
 * suite, while each test gets a fresh fixture and so a fresh world. A test builds its scene,
 * writes to the input or the control slots, and then advances time with run or press before it
 * looks at the outcome. The input, slots and driving state are reached through that world, so the
 * helpers and the kit's components share them.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/game_object.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/graphics/graphics_components.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/register_ui.hpp"
#include "kit/camera/player_camera.hpp"
#include "kit/camera/vehicle_camera.hpp"
#include "kit/character/third_person_character.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/heading.hpp"
#include "kit/kit_components.hpp"
#include "kit/vehicles/bike_controller.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/get_in_zone.hpp"
#include "support/test_world.hpp"

namespace kit_test {

// A small stage for the kit: flat ground, and the pieces a mission scene
// has, each built on request the way content builds them.
class KitTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;

    static void SetUpTestSuite() {
        engine::registerPhysicsComponents();
        engine::registerGraphicsComponents();
        engine::registerUiComponents();
        kit::registerComponents();
    }

    // The position is local to the parent, so a child box such as a door zone moves and turns with
    // its car. Size is the full extent: the ground, 1 high and centred at -0.5, has its top at y =
    // 0.
    engine::GameObject* box(const std::string& name, glm::vec3 position, glm::vec3 size,
                            engine::GameObject* parent = nullptr) {
        engine::GameObject* o = world.createObject(name, parent);
        o->transform().setLocalPosition(position);
        o->addComponent<engine::BoxCollider>()->setSize(size);
        return o;
    }
    engine::GameObject* ground() { return box("Ground", {0, -0.5f, 0}, {400, 1, 400}); }

    // The mission controller as the kit sees it, with its get-in button.
    kit::MissionControls* controls(kit::ControlMode mode) {
        engine::GameObject* o = world.createObject("GameControl");
        auto* c = o->addComponent<kit::MissionControls>();
        c->controlMode = mode;
        c->getInVehicle = world.createObject("GetInVehicle");
        c->getInVehicle->setActive(false);
        // The kit finds the mode through this slot. A second call in one test puts a new
        // controller here, which is how a test changes mode midway.
        slots().manager = c;
        return c;
    }

    // A car facing +Z on the ground: body, seat, exit point on its left and
    // the door zone over that side.
    template <class Controller = kit::CarController>
    Controller* car(const std::string& name, glm::vec3 at, bool withExitPoint = true) {
        // Half the body's height is 0.6, and the extra 0.01 keeps it from starting inside the
        // ground.
        engine::GameObject* root = box(name, at + glm::vec3(0, 0.61f, 0), {2, 1.2f, 4});
        root->setTag("Vehicle");
        root->addComponent<engine::Rigidbody>()->freezeRotation = true;
        auto* controller = root->addComponent<Controller>();
        controller->seat = world.createObject("Seat", root);
        controller->seat->transform().setLocalPosition({-0.4f, 0.3f, 0});
        if (withExitPoint) {
            controller->exitPoint = world.createObject("ExitPoint", root);
            controller->exitPoint->transform().setLocalPosition({-2.5f, 0.3f, 0});
        }
        // In the car's own frame the zone spans x from -3.25 to -0.75 and z from -1.5 to 1.5. The
        // body's left side is at -1, so a player at x = -2 stands in the zone and clear of the
        // body.
        engine::GameObject* door = box("HandleTrigger", {-2, 0.3f, 0}, {2.5f, 2, 3}, root);
        door->setTag("HandleTrigger");
        // As a trigger it reports who is inside without blocking the way to the door.
        door->getComponent<engine::BoxCollider>()->setTrigger(true);
        door->addComponent<kit::GetInZone>();
        return controller;
    }

    engine::GameObject* player(glm::vec3 at) {
        engine::GameObject* p = world.createObject("Player");
        p->setTag("Player");
        // Callers pass the point under the feet; the centre goes half the 1.8 height above it,
        // plus 0.01 of clearance.
        p->transform().setPosition(at + glm::vec3(0, 0.91f, 0));
        p->addComponent<engine::Rigidbody>()->freezeRotation = true;
        auto* capsule = p->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        p->addComponent<kit::ThirdPersonCharacter>();
        return p;
    }

    // "Main Camera" with both kit cameras, the player camera following `target`.
    engine::GameObject* camera(engine::GameObject* target) {
        engine::GameObject* o = world.createObject("Main Camera");
        o->addComponent<engine::Camera>();
        o->addComponent<kit::PlayerCamera>()->target = target;
        // The target stays unset here; the get-in tests expect it to become the car once the
        // player is seated.
        o->addComponent<kit::VehicleCamera>()->views = {{0, 1.2f, 0.5f}, {0, 12, -6}};
        return o;
    }

    void run(double seconds) {
        // Rounding, not truncating, keeps the frame count right when the division lands just under
        // a whole number: 0.1 s is 6 frames. Less than half a frame runs nothing.
        for (long i = std::lround(seconds / kFrame); i > 0; --i) world.tick(kFrame);
    }
    // One frame that sees `key` go down, then it is let go.
    void press(const std::string& key) {
        input().setKey(key, true);
        world.tick(kFrame);
        // No tick follows the release, so the world first sees the key up on the caller's next
        // tick.
        input().setKey(key, false);
    }

    engine::Input& input() { return world.service<engine::Input>(); }
    kit::ControlSlots& slots() { return kit::ControlSlots::of(world); }
    kit::Driving& driving() { return kit::Driving::of(world); }

    // Degrees about the vertical: 0 faces +Z, 90 faces +X and -90 faces -X.
    static float heading(const engine::GameObject* o) {
        return kit::headingOf(kit::flat(o->transform().forward()));
    }
    static glm::vec3 position(const engine::GameObject* o) { return o->transform().position(); }

    support::TestWorld world;
};

}  // namespace kit_test
