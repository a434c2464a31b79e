// The missions at speed: one frame of each mission scene with the player
// driving its vehicle through the traffic, one of the fight with the thug and
// the onlookers running and one of the range while aiming, and how much faster than real time
// the headless driver plays the scripted wins (scripts/wins/*.txt) back to back,
// in one driver run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/common/session.hpp"
#include "app/headless/headless.hpp"
#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world.hpp"
#include "game/missions/chasers.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/timer.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

fs::path freshFolder() {
    std::string pattern = (fs::temp_directory_path() / "citymissions-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data());
}

// A mission scene from the menu, its clock held so that it never ends.
std::unique_ptr<app::GameSession> openMission(const fs::path& data, const std::string& scene) {
    std::vector<std::string> errors;
    auto session = app::GameSession::open({.dataDir = data, .seed = 1}, errors);
    if (!session) return nullptr;
    engine::World& world = session->world();
    for (const std::string& next : {std::string("Menu"), scene}) {
        if (next == scene) world.loadScene(scene);
        while (world.activeScene().name() != next) world.tick(kFrame);
    }
    for (int i = 0; i < 3; ++i) world.tick(kFrame);
    for (auto* clock : world.findObjectsOfType<game::Timer>()) clock->timeLeft = 1e9f;
    return session;
}

// The player at the wheel of the scene's vehicle, full throttle, weaving gently
// through the town; the clock held so that the mission never ends.
void BM_MissionFrameDriving(benchmark::State& state, std::string scene) {
    fs::path data = freshFolder();
    auto session = openMission(data, scene);
    if (!session) return state.SkipWithError("the content does not load");
    engine::World& world = session->world();
    auto* vehicle = world.findObjectOfType<kit::VehicleController>();
    engine::GameObject* player = world.findWithTag("Player");
    if (!vehicle || !player) return state.SkipWithError("no vehicle or player");
    glm::vec3 start = vehicle->transform().position();
    glm::quat heading = vehicle->transform().rotation();
    kit::ControlSlots& slots = kit::ControlSlots::of(world);
    kit::Driving::of(world).getIn(*player, *vehicle);
    slots.driving = true;
    slots.accelFwd = 1;
    int frame = 0;
    double speeds = 0;
    for (auto _ : state) {
        slots.steerAmount = std::sin(float(frame) * 0.05f) * 0.2f;
        speeds += std::abs(vehicle->speed());
        if (++frame % 240 == 0) {  // back to the start every 4 s, before a wall stops him
            vehicle->transform().setPosition(start);
            vehicle->transform().setRotation(heading);
        }
        world.tick(kFrame);
    }
    state.counters["mean_speed"] = speeds / double(frame);
    state.counters["timeScale"] = world.time().timeScale();
    state.SetLabel(world.activeScene().name());
    session.reset();
    fs::remove_all(data);
}

const int kRegistered = [] {
    for (const char* scene : {"Level1", "Level HoodMem2", "Level SchoolBus Driving3",
                              "Level2drugdriver7", "Level2Ambulancedriving5", "Level5Gangster9",
                              "Level HoodMemnewtest", "Level6killingatbeach10"})
        benchmark::RegisterBenchmark(("BM_MissionFrameDriving/" + std::string(scene)).c_str(),
                                     BM_MissionFrameDriving, std::string(scene))
            ->Unit(benchmark::kMicrosecond);
    return 0;
}();

// The thug awake and running at the player from 20 m off, the onlookers
// running in from down the roads; all back where they started every 4 s.
void BM_FightFrameChasing(benchmark::State& state) {
    fs::path data = freshFolder();
    auto session = openMission(data, "Level3barehands8");
    if (!session) return state.SkipWithError("the content does not load");
    engine::World& world = session->world();
    engine::GameObject* player = world.findWithTag("Player");
    auto chasers = world.findObjectsOfType<game::Chaser>();
    if (!player || chasers.size() < 2) return state.SkipWithError("no fight");
    std::vector<glm::vec3> starts;
    for (auto* chaser : chasers) starts.push_back(chaser->transform().position());
    player->transform().setPosition({-8, 0.05f, -10});
    world.settings().setInt(game::MissionKeys::ActivateEnemy, 1);
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 240 == 0)
            for (std::size_t n = 0; n < chasers.size(); ++n)
                chasers[n]->transform().setPosition(starts[n]);
        world.tick(kFrame);
    }
    state.counters["chasers"] = double(chasers.size());
    session.reset();
    fs::remove_all(data);
}
BENCHMARK(BM_FightFrameChasing)->Unit(benchmark::kMicrosecond);

// F held on the range: the shooting view, and a shot along it every frame.
void BM_RangeFrameAiming(benchmark::State& state) {
    fs::path data = freshFolder();
    auto session = openMission(data, "Level Shooting new 6");
    if (!session) return state.SkipWithError("the content does not load");
    engine::World& world = session->world();
    world.service<engine::Input>().setKey("F", true);
    for (auto _ : state) world.tick(kFrame);
    world.service<engine::Input>().setKey("F", false);
    session.reset();
    fs::remove_all(data);
}
BENCHMARK(BM_RangeFrameAiming)->Unit(benchmark::kMicrosecond);

std::string scriptFile(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

const fs::path kWins = fs::path(CITYMISSIONS_SOURCE) / "scripts/wins";

// One driver run: the boot to the level map, then each mission's win and the
// way back to the map.
std::pair<std::string, int> allWins() {
    const fs::path& folder = kWins;
    std::vector<fs::path> missions;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".txt" && std::isdigit(entry.path().filename().c_str()[0]))
            missions.push_back(entry.path());
    std::sort(missions.begin(), missions.end());
    std::string script = scriptFile(folder / "start.txt");
    for (const fs::path& mission : missions)
        script += scriptFile(mission) + scriptFile(folder / "again.txt");
    return {script, int(missions.size())};
}

// The "t" of the last line: the real time the run played.
double playedSeconds(const std::string& output) {
    auto end = output.find_last_of('\n', output.size() - 2);
    std::string last = output.substr(end == std::string::npos ? 0 : end + 1);
    auto line = nlohmann::json::parse(last, nullptr, false);
    return line.is_object() && line.contains("t") ? line["t"].get<double>() : 0;
}

int count(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// A returning player's: the store is there already with what the wins start from,
// made by a run of their start before the clock runs.
void BM_AllWinsBackToBack(benchmark::State& state) {
    auto [script, missions] = allWins();
    const std::string returning = scriptFile(kWins / "start.txt");
    double played = 0, spent = 0;
    for (auto _ : state) {
        fs::path data = freshFolder();
        std::vector<std::string> args = {"--headless", "--data-dir", data.string(),
                                         "--seed",     "1",          "--lang",
                                         "en",         "--now",      "2026-03-01 12:00:00"};
        std::istringstream before(returning), in(script);
        std::ostringstream out, err;
        if (headless::run(args, before, out, err) != 0) state.SkipWithError("no store made");
        out.str("");
        auto begin = std::chrono::steady_clock::now();
        int status = headless::run(args, in, out, err);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        fs::remove_all(data);
        if (status != 0) state.SkipWithError("a command failed");
        int won = count(out.str(), R"("event":"shown","name":"WinPanel")");
        if (won != missions) state.SkipWithError("not every mission was won");
        played += playedSeconds(out.str());
    }
    state.counters["missions"] = missions;
    state.counters["played_s"] = played / double(state.iterations());
    state.counters["x_real_time"] = spent > 0 ? played / spent : 0;
}
BENCHMARK(BM_AllWinsBackToBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
