// What a frame of physics costs in a mission-sized scene: ~200 static
// colliders (ground, buildings, props), 20 trigger zones and 10 walking bodies.
#include <benchmark/benchmark.h>

#include <cmath>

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
        ground->addComponent<engine::BoxCollider>()->size = {200, 1, 200};
        // 199 buildings and props on a grid, a few under a parent like a real scene.
        engine::GameObject* block = world.createObject("Block");
        for (int i = 0; i < 199; ++i) {
            float x = float(i % 15) * 12.f - 84.f, z = float(i / 15) * 12.f - 78.f;
            if (std::abs(x) < 20 && std::abs(z) < 20) z += 40;  // keep the walkers' yard clear
            engine::GameObject* b = world.createObject("Building", i % 4 ? nullptr : block);
            b->transform().setPosition({x, 2.f, z});
            b->addComponent<engine::BoxCollider>()->size = {6, 4 + float(i % 3), 6};
        }
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* zone = world.createObject("Zone");
            float a = float(i) * 0.314f;
            zone->transform().setPosition({std::cos(a) * 10.f, 1.f, std::sin(a) * 10.f});
            auto* c = zone->addComponent<engine::BoxCollider>();
            c->size = {3, 2, 3};
            c->isTrigger = true;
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

}  // namespace
