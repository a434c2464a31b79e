// What a mission frame costs with the kit at work: a small town (ground and
// 40 buildings), the player driving a car round it through 6 traffic cars on
// two lanes, the vehicle camera following him.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/world/world.hpp"
#include "kit/camera/player_camera.hpp"
#include "kit/camera/vehicle_camera.hpp"
#include "kit/character/third_person_character.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/traffic/traffic_car.hpp"
#include "kit/traffic/traffic_controller.hpp"
#include "kit/traffic/traffic_path.hpp"
#include "kit/vehicles/car_controller.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/get_in_zone.hpp"

namespace {

// The position is the box's centre, relative to the parent if there is one, and the size its full
// extent: the ground at y -0.5 with height 1 has its top at 0.
engine::GameObject* box(engine::World& world, const char* name, glm::vec3 at, glm::vec3 size,
                        engine::GameObject* parent = nullptr) {
    engine::GameObject* o = world.createObject(name, parent);
    o->transform().setLocalPosition(at);
    o->addComponent<engine::BoxCollider>()->setSize(size);
    return o;
}

// The constructor builds the scene and also plays it for 330 frames, so whoever makes a Town gets
// one already in motion.
struct Town {
    engine::World world;

    Town() {
        box(world, "Ground", {0, -0.5f, 0}, {240, 1, 240});
        for (int i = 0; i < 40; ++i) {  // a ring of blocks round the roads, a few in the middle
            // The first 30 blocks step about 0.209 radians, so 30 steps make nearly one full turn
            // at radius 90. The last 10 step 0.942 radians at radius 12, going round one and a
            // half times without landing on the same angle twice.
            float a = float(i) * 0.157f * (i < 30 ? 1.33f : 6.f);
            float r = i < 30 ? 90.f : 12.f;
            // Heights of 8, 9 and 10 share a centre at y 4, so the taller blocks reach below the
            // ground's top and none floats.
            box(world, "Building", {std::cos(a) * r, 4, std::sin(a) * r}, {8, 8 + float(i % 3), 8});
        }

        engine::GameObject* control = world.createObject("GameControl");
        auto* controls = control->addComponent<kit::MissionControls>();
        controls->controlMode = kit::ControlMode::touch;
        controls->getInVehicle = world.createObject("GetInVehicle");
        auto& slots = kit::ControlSlots::of(world);
        slots.manager = controls;

        engine::GameObject* player = world.createObject("Player");
        player->setTag("Player");
        player->transform().setPosition({-56, 0.91f, 0});
        // Without this the upright capsule could tip over.
        player->addComponent<engine::Rigidbody>()->freezeRotation = true;
        player->addComponent<engine::CapsuleCollider>();
        player->addComponent<kit::ThirdPersonCharacter>();

        engine::GameObject* view = world.createObject("Main Camera");
        view->addComponent<engine::Camera>();
        view->addComponent<kit::PlayerCamera>()->target = player;
        auto* wheelCamera = view->addComponent<kit::VehicleCamera>();
        wheelCamera->views = {{0, 1.2f, 0.5f}};
        world.createObject("TrafficController")
            ->addComponent<kit::TrafficController>()
            ->vehicleCamera = wheelCamera;

        // Two lanes, one each way, three cars on each.
        for (int lane = 0; lane < 2; ++lane) {
            float half = lane == 0 ? 45.f : 30.f;
            auto* path = world.createObject("Lane")->addComponent<kit::TrafficPath>();
            path->points = {
                {-half, 0.6f, -half}, {half, 0.6f, -half}, {half, 0.6f, half}, {-half, 0.6f, half}};
            // Swapping the second and fourth corners reverses the direction round the square and
            // leaves the first corner in place.
            if (lane == 1) std::swap(path->points[1], path->points[3]);
            for (int k = 0; k < 3; ++k) {
                engine::GameObject* car = box(world, "TrafficCar", {0, 0, 0}, {2, 1.2f, 4});
                car->setTag("Vehicle");
                car->addComponent<engine::Rigidbody>()->isKinematic = true;
                auto* traffic = car->addComponent<kit::TrafficCar>();
                traffic->path = path;
                // Start points 0, 1 and 2 give each car of a lane its own corner out of the four.
                traffic->startPoint = k;
            }
        }

        // The player's car, driven in a wide circle round the middle.
        engine::GameObject* car = box(world, "Car", {-51, 0.61f, 0}, {2, 1.2f, 4});
        car->setTag("Vehicle");
        car->addComponent<engine::Rigidbody>()->freezeRotation = true;
        auto* controller = car->addComponent<kit::CarController>();
        controller->seat = world.createObject("Seat", car);
        // As a child of the car, the door zone moves with it; made a trigger below, it reports
        // overlaps without blocking anything.
        engine::GameObject* door = box(world, "HandleTrigger", {-2, 0, 0}, {2.5f, 2, 3}, car);
        door->setTag("HandleTrigger");
        door->getComponent<engine::BoxCollider>()->setTrigger(true);
        door->addComponent<kit::GetInZone>();

        // Half a second of frames for the bodies to settle before the player gets in.
        for (int i = 0; i < 30; ++i) world.tick(1.0 / 60);
        slots.driving = true;
        // Seats him directly: he was placed at x -56, short of the door zone, which was laid out
        // from -54.25.
        kit::Driving::of(world).getIn(*player, *controller);
        // Set once and left alone here, so the same throttle and steering serve the warm-up and
        // the measured frames.
        slots.accelFwd = 1;
        slots.steerAmount = 0.3f;
        for (int i = 0; i < 300; ++i) world.tick(1.0 / 60);  // up to speed, traffic spread out
    }
};

void BM_KitTownFrame(benchmark::State& state) {
    Town town;
    for (auto _ : state) town.world.tick(1.0 / 60);
    // What the frames ended with: the player still at the wheel and moving, traffic flowing.
    kit::VehicleController* car = kit::Driving::of(town.world).vehicle();
    // Zero also stands for no vehicle at all, so a player who lost the wheel shows up in the
    // results.
    state.counters["speed"] = car ? car->speed() : 0;
    int waiting = 0;
    for (auto* traffic : town.world.findObjectsOfType<kit::TrafficCar>())
        waiting += traffic->waiting();
    state.counters["waiting"] = waiting;
}
BENCHMARK(BM_KitTownFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
