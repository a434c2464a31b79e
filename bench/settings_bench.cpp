// The cost of a durable save and of a cached read. Saves go to a fresh folder under the
// temp folder ($TMPDIR, else /tmp), so set TMPDIR to measure another file system.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/settings/settings_store.hpp"

namespace {

constexpr int kStoredKeys = 50;

void fill(engine::SettingsStore& store) {
    for (int i = 0; i < kStoredKeys; ++i) store.setInt("key " + std::to_string(i), i);
}

void setAndFlush(benchmark::State& state) {
    const auto backend = static_cast<engine::StoreBackend>(state.range(0));
    state.SetLabel(backend == engine::StoreBackend::Sqlite ? "sqlite" : "snapshot");
    std::string folder =
        (std::filesystem::temp_directory_path() / "settings-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("cannot make a temp folder");
        return;
    }
    {
        auto store = engine::SettingsStore::open(folder, backend);
        fill(*store);
        store->sync();
        int value = 0;
        for (auto _ : state) {
            store->setInt("key 7", ++value);
            if (!store->sync()) state.SkipWithError(store->lastError().c_str());
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(setAndFlush)
    ->ArgName("backend")
    ->Arg(static_cast<int>(engine::StoreBackend::Sqlite))
    ->Arg(static_cast<int>(engine::StoreBackend::Snapshot))
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// Each read takes the next of the stored keys, so the figure is the mean over where
// keys happen to fall in the hash table rather than the luck of one key.
void getCachedInt(benchmark::State& state) {
    auto store = engine::SettingsStore::inMemory();
    fill(*store);
    std::vector<std::string> keys;
    for (int i = 0; i < kStoredKeys; ++i) keys.push_back("key " + std::to_string(i));
    std::size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->getInt(keys[next]));
        if (++next == keys.size()) next = 0;
    }
}
BENCHMARK(getCachedInt);

}  // namespace
