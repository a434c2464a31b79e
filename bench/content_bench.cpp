// The cost of the game's content before any frame: reading the content folder,
// checking every scene and template by building it, and loading one mission
// scene, each on the repository's own content.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/common/components.hpp"
#include "app/common/session.hpp"
#include "engine/content/tree_builder.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/world/world.hpp"

namespace {

constexpr const char* kMission = "Level1";

std::shared_ptr<engine::Resources> loadContent() {
    app::registerAllComponents();
    std::vector<std::string> errors;
    auto resources = engine::Resources::loadFolder(app::defaultContentDir(), errors);
    if (!errors.empty()) std::abort();
    return resources;
}

void BM_LoadContentFolder(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(loadContent());
}
BENCHMARK(BM_LoadContentFolder)->Unit(benchmark::kMillisecond);

// As a returning player's start reads it: each scene and template parsed when first used.
void BM_ReadContentFolder(benchmark::State& state) {
    app::registerAllComponents();
    for (auto _ : state) {
        std::vector<std::string> errors;
        benchmark::DoNotOptimize(engine::Resources::loadFolder(
            app::defaultContentDir(), errors, engine::Resources::Parsing::WhenUsed));
    }
}
BENCHMARK(BM_ReadContentFolder)->Unit(benchmark::kMillisecond);

void BM_ValidateContent(benchmark::State& state) {
    auto resources = loadContent();
    for (auto _ : state) {
        engine::World world({.resources = resources});
        if (!engine::validateContent(world).empty()) return state.SkipWithError("invalid content");
    }
}
BENCHMARK(BM_ValidateContent)->Unit(benchmark::kMillisecond);

// Building a mission's tree alone, as the scene load does before any hook runs.
void BM_BuildMissionScene(benchmark::State& state) {
    auto resources = loadContent();
    engine::World world({.resources = resources});
    const engine::JsonDocument* scene = resources->scene(kMission);
    if (!scene) return state.SkipWithError("no mission scene");
    for (auto _ : state) {
        engine::TreeBuilder builder(world, kMission);
        benchmark::DoNotOptimize(builder.buildScene(scene->root()));
        if (!builder.errors().empty()) return state.SkipWithError("the scene has errors");
    }
}
BENCHMARK(BM_BuildMissionScene)->Unit(benchmark::kMillisecond);

// The whole load as the game does it: the old scene destroyed, the new one built
// and brought alive (awake, enable, start), and its first frame.
void BM_LoadMissionScene(benchmark::State& state) {
    auto resources = loadContent();
    engine::World world({.resources = resources, .seed = 1});
    for (auto _ : state) {
        world.loadScene(kMission);
        world.tick(1.0 / 60);
        if (world.activeScene().name() != kMission) return state.SkipWithError("not loaded");
    }
}
BENCHMARK(BM_LoadMissionScene)->Unit(benchmark::kMillisecond);

}  // namespace
