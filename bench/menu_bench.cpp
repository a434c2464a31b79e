// Boot to the menu, and the menu's frame, on the game's own content.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/common/session.hpp"
#include "engine/world/world.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

std::unique_ptr<app::GameSession> openGame(const std::filesystem::path& data) {
    std::vector<std::string> errors;
    auto session = app::GameSession::open({.dataDir = data, .seed = 1}, errors);
    if (!session) std::abort();
    return session;
}

// Frames until the menu scene has run its first frame; the start bar's real-time
// waits pass as virtual time, so this is the cost of the boot itself.
void playToMenu(engine::World& world) {
    bool menu = false;
    auto connection =
        world.sceneLoaded.connect([&](engine::Scene& s) { menu = s.name() == "Menu"; });
    while (!menu) world.tick(kFrame);
    world.tick(kFrame);
    world.sceneLoaded.disconnect(connection);
}

std::filesystem::path freshFolder() {
    auto folder = std::filesystem::temp_directory_path() / "citymissions-bench";
    std::filesystem::remove_all(folder);
    return folder;
}

void BM_BootToMenu(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto data = freshFolder();
        state.ResumeTiming();
        auto session = openGame(data);
        playToMenu(session->world());
        state.PauseTiming();
        session.reset();
        std::filesystem::remove_all(data);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BootToMenu)->Unit(benchmark::kMillisecond);

// A returning player's: the save folder holds the saves and the note of the content's check.
void BM_ReturningBootToMenu(benchmark::State& state) {
    auto data = freshFolder();
    playToMenu(openGame(data)->world());
    for (auto _ : state) {
        auto session = openGame(data);
        playToMenu(session->world());
        state.PauseTiming();
        session.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_ReturningBootToMenu)->Unit(benchmark::kMillisecond);

void BM_MenuFrame(benchmark::State& state) {
    auto data = freshFolder();
    auto session = openGame(data);
    playToMenu(session->world());
    for (int i = 0; i < 60; ++i) session->world().tick(kFrame);  // past the menu's entry animation
    for (auto _ : state) session->world().tick(kFrame);
    session.reset();
    std::filesystem::remove_all(data);
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
