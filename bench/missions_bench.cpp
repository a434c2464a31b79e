// How much faster than real time the headless driver plays the scripted wins of
// the missions (scripts/wins/*.txt) back to back, with a fresh save each run.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> winScripts() {
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(fs::path(CITYMISSIONS_SOURCE) / "scripts/wins"))
        if (entry.path().extension() == ".txt") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// The "t" of the last line: the real time the run played.
double playedSeconds(const std::string& output) {
    auto end = output.find_last_of('\n', output.size() - 2);
    std::string last = output.substr(end == std::string::npos ? 0 : end + 1);
    auto line = nlohmann::json::parse(last, nullptr, false);
    return line.is_object() && line.contains("t") ? line["t"].get<double>() : 0;
}

void BM_AllWinsBackToBack(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "citymissions-bench-XXXXXX").string();
    fs::path data = ::mkdtemp(pattern.data());
    std::vector<fs::path> scripts = winScripts();
    double played = 0, spent = 0;
    int run = 0;
    for (auto _ : state) {
        for (const fs::path& script : scripts) {
            std::vector<std::string> args = {"--headless", "--script", script.string(),
                                             "--data-dir", (data / std::to_string(++run)).string(),
                                             "--seed", "1", "--lang", "en",
                                             "--now", "2026-03-01 12:00:00"};
            std::istringstream in;
            std::ostringstream out, err;
            auto begin = std::chrono::steady_clock::now();
            if (headless::run(args, in, out, err) != 0) state.SkipWithError(script.c_str());
            spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
            played += playedSeconds(out.str());
        }
    }
    fs::remove_all(data);
    state.counters["missions"] = double(scripts.size());
    state.counters["played_s"] = played / double(state.iterations());
    state.counters["x_real_time"] = spent > 0 ? played / spent : 0;
}
BENCHMARK(BM_AllWinsBackToBack)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
