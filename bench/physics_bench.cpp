// What a frame of physics costs in a mission-sized scene: ~200 static
// colliders (ground, buildings, props), 20 trigger zones and 10 walking bodies.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/world/world.hpp"

namespace {

// Walks its body round a circle, as characters do.
class Walker : public engine::Component {
public:
    float phase = 0;
    void update() override {
        phase += float(world().time().deltaTime()) * 0.3f;
        auto* rb = getComponent<engine::Rigidbody>();
        glm::vec3 v = rb->velocity;
        rb->velocity = {std::cos(phase) * 4.f, v.y, std::sin(phase) * 4.f};
    }
};

struct MissionScene {
    engine::World world;

    MissionScene() {
        engine::GameObject* ground = world.createObject("Ground");
        ground->transform().setPosition({0, -0.5f, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({200, 1, 200});
        // 199 buildings and props on a grid, a few under a parent like a real scene.
        engine::GameObject* block = world.createObject("Block");
        for (int i = 0; i < 199; ++i) {
            float x = float(i % 15) * 12.f - 84.f, z = float(i / 15) * 12.f - 78.f;
            if (std::abs(x) < 20 && std::abs(z) < 20) z += 40;  // keep the walkers' yard clear
            engine::GameObject* b = world.createObject("Building", i % 4 ? nullptr : block);
            b->transform().setPosition({x, 2.f, z});
            b->addComponent<engine::BoxCollider>()->setSize({6, 4 + float(i % 3), 6});
        }
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* zone = world.createObject("Zone");
            float a = float(i) * 0.314f;
            zone->transform().setPosition({std::cos(a) * 10.f, 1.f, std::sin(a) * 10.f});
            auto* c = zone->addComponent<engine::BoxCollider>();
            c->setSize({3, 2, 3});
            c->setTrigger(true);
        }
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* walker = world.createObject("Walker");
            float a = float(i) * 0.628f;
            walker->transform().setPosition({std::cos(a) * 8.f, 1.f, std::sin(a) * 8.f});
            walker->addComponent<engine::CapsuleCollider>();
            walker->addComponent<engine::Rigidbody>()->freezeRotation = true;
            walker->addComponent<Walker>()->phase = a;
        }
        for (int i = 0; i < 60; ++i) world.tick(1.0 / 60);  // settle
    }
};

void BM_MissionFrame(benchmark::State& state) {
    MissionScene scene;
    for (auto _ : state) scene.world.tick(1.0 / 60);
}
BENCHMARK(BM_MissionFrame)->Unit(benchmark::kMicrosecond);

void BM_MissionRaycast(benchmark::State& state) {
    MissionScene scene;
    engine::RaycastHit hit;
    float a = 0;
    for (auto _ : state) {
        a += 0.1f;
        bool found =
            scene.world.physics().raycast({0, 1, 0}, {std::cos(a), 0, std::sin(a)}, 100, hit);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_MissionRaycast)->Unit(benchmark::kMicrosecond);

// The sync before a query in a scene of N static colliders, a few of them
// under parents, where code moves three each time and edits one's size: what
// the traffic's look-ahead pays between steps.
void BM_SyncFewMoving(benchmark::State& state) {
    engine::World world;
    std::vector<engine::GameObject*> movers;
    std::vector<engine::BoxCollider*> boxes;
    engine::GameObject* block = world.createObject("Block");
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* o = world.createObject("Prop", i % 4 ? nullptr : block);
        o->transform().setPosition({float(i % 50) * 4.f, 1.f, float(i / 50) * 4.f});
        boxes.push_back(o->addComponent<engine::BoxCollider>());
        if (i % (state.range(0) / 3) == 1) movers.push_back(o);
    }
    engine::PhysicsWorld& physics = world.physics();
    world.tick(1.0 / 60);
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (engine::GameObject* o : movers) o->transform().translate({0, 0, std::sin(t) * 0.1f});
        boxes[1]->setSize({1, 1 + 0.5f * std::sin(t), 1});
        auto found = physics.overlapBoxBodies({-50, 1, -50}, {1, 1, 1}, glm::quat(1, 0, 0, 0));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_SyncFewMoving)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// Between two steps of a driving mission: six traffic cars (kinematic bodies
// with lights and wheels below them) move one after the other and each looks
// ahead for bodies, then the camera, with nothing below it, moves and casts its
// ray; in the mission scene, with its walkers as the bodies met.
void BM_TrafficBetweenSteps(benchmark::State& state) {
    MissionScene scene;
    engine::World& world = scene.world;
    std::vector<engine::GameObject*> cars;
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* car = world.createObject("Traffic car");
        car->transform().setPosition({float(i) * 8.f - 20.f, 0.75f, 30.f});
        car->addComponent<engine::Rigidbody>()->isKinematic = true;
        car->addComponent<engine::BoxCollider>()->setSize({1.9f, 1.5f, 4.3f});
        for (const char* part : {"cabin", "windscreen", "headlights", "rear lights", "wheels"})
            world.createObject(part, car);
        cars.push_back(car);
    }
    engine::GameObject* camera = world.createObject("Main Camera");
    world.tick(1.0 / 60);
    engine::PhysicsWorld& physics = world.physics();
    float t = 0;
    for (auto _ : state) {
        t += 0.01f;
        for (engine::GameObject* car : cars) {
            car->transform().translate({0, 0, std::sin(t) * 0.2f});
            benchmark::DoNotOptimize(
                physics.overlapBoxBodies(car->transform().position() + glm::vec3(0, 0, 4),
                                         {1, 1, 3}, glm::quat(1, 0, 0, 0)));
        }
        camera->transform().setPosition({std::sin(t) * 5.f, 4.f, -6.f});
        benchmark::DoNotOptimize(physics.raycastAll(
            {0, 1.5f, 0}, camera->transform().position() - glm::vec3(0, 1.5f, 0), 8.f));
    }
}
BENCHMARK(BM_TrafficBetweenSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
