// One frame of 10,000 running tweens: ours against tweeny's.
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "engine/settings/settings_store.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world.hpp"

namespace {

constexpr int kTweens = 10'000;
constexpr float kForever = 1e9f;  // seconds: nothing completes while measured

// Turns the measured time into a cost per tween. The rate flag multiplies 10,000 by the iterations
// and divides by the elapsed time, and the invert flag flips that into seconds per tween: a frame
// of 100 microseconds is reported as 10 ns.
void perTween(benchmark::State& state) {
    state.counters["per_tween"] =
        benchmark::Counter(double(kTweens), benchmark::Counter::kIsIterationInvariantRate |
                                                benchmark::Counter::kInvert);
}

// The tweens are created before the timed loop, so only advancing the clock and the running tweens
// is measured.
void OurScaleTweens(benchmark::State& state) {
    engine::World world;
    for (int i = 0; i < kTweens; ++i)
        world.tweens().scale(world.createObject("box"), {2, 2, 2}, kForever);
    engine::Time time;
    for (auto _ : state) {
        time.advance(1.0 / 60);
        world.tweens().advance(time);
    }
    benchmark::DoNotOptimize(world.findRoot("box")->transform().localScale());
    perTween(state);
}
BENCHMARK(OurScaleTweens);

void OurValueTweens(benchmark::State& state) {
    engine::World world;
    engine::GameObject* owner = world.createObject("owner");
    std::vector<float> values(kTweens);
    // Each callback writes its own slot through a reference to the vector, which is sized
    // beforehand and must not be resized while the tweens run.
    for (int i = 0; i < kTweens; ++i)
        world.tweens().value(owner, 0.f, 1.f, kForever, [&values, i](float v) { values[i] = v; });
    engine::Time time;
    for (auto _ : state) {
        time.advance(1.0 / 60);
        world.tweens().advance(time);
    }
    benchmark::DoNotOptimize(values.data());
    perTween(state);
}
BENCHMARK(OurValueTweens);

void TweenyVec3Tweens(benchmark::State& state) {
    using Tween3 = decltype(tweeny::from(0.f, 0.f, 0.f));
    std::vector<Tween3> tweens;
    // The duration is in whole steps of the integer overload: at 16 a frame, a tween needs 62.5
    // million frames to finish, so none completes while measured.
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(tweeny::from(1.f, 1.f, 1.f)
                             .to(2.f, 2.f, 2.f)
                             .during(1'000'000'000u)
                             .via(tweeny::easing::quadraticOut));
    std::vector<std::array<float, 3>> scales(kTweens);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            // The unsigned argument matters: it advances by an amount of duration, where a float
            // would be taken as a fraction of the whole tween.
            auto [x, y, z] = tweens[i].step(16u);
            scales[i] = {x, y, z};
        }
    }
    benchmark::DoNotOptimize(scales.data());
    perTween(state);
}
BENCHMARK(TweenyVec3Tweens);

void TweenyFloatTweens(benchmark::State& state) {
    using Tween1 = decltype(tweeny::from(0.f));
    std::vector<Tween1> tweens;
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back(
            tweeny::from(0.f).to(1.f).during(1'000'000'000u).via(tweeny::easing::quadraticOut));
    std::vector<float> values(kTweens);
    for (auto _ : state)
        for (int i = 0; i < kTweens; ++i) values[i] = tweens[i].step(16u);
    benchmark::DoNotOptimize(values.data());
    perTween(state);
}
BENCHMARK(TweenyFloatTweens);

}  // namespace
