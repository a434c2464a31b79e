// Frame cost of many objects, and instantiating a panel-sized template.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/resources/resources.hpp"
#include "engine/world/world.hpp"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    // Only speed is open to templates; angle is running state and starts at 0.
    static void describe(ClassBuilder<Spinner>& c) { c.field("speed", &Spinner::speed); }
    void update() override { angle += speed; }
    float speed = 1;
    float angle = 0;
};

void BM_FrameOf10000Objects(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10000; ++i) world.createObject("o")->addComponent<Spinner>();
    world.tick(1.0 / 60);  // starts
    for (auto _ : state) world.tick(1.0 / 60);
    // Iterations times 10000 over the time, then inverted: the time of one object in one frame. A
    // 50 microsecond frame gives 5 nanoseconds.
    state.counters["ns_per_object"] = benchmark::Counter(
        10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf10000Objects)->Unit(benchmark::kMicrosecond);

// A panel of 60 objects: a root, 11 rows of a label and 4 buttons with a glyph each.
nlohmann::json panelTemplate() {
    // The template names its component by the string "Spinner", so the type is registered before a
    // world builds from it.
    registerComponents<Spinner>();
    nlohmann::json rows = nlohmann::json::array();
    for (int r = 0; r < 11; ++r) {
        nlohmann::json row = {{"name", "row" + std::to_string(r)}, {"rect", {{"size", {400, 40}}}}};
        row["children"] = nlohmann::json::array();
        // With the label below, a row comes to six objects: itself, two buttons, their two glyphs
        // and the label.
        for (int b = 0; b < 2; ++b)
            row["children"].push_back(
                {{"name", "button" + std::to_string(b)},
                 {"rect", {{"position", {b * 90, 0}}, {"size", {80, 30}}}},
                 {"components", {{{"type", "Spinner"}, {"speed", 2.0}}}},
                 {"children", {{{"name", "glyph"}, {"components", {{{"type", "Spinner"}}}}}}}});
        row["children"].push_back({{"name", "label"}, {"components", {{{"type", "Spinner"}}}}});
        rows.push_back(row);
    }
    return {{"name", "Panel"},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}}},
            {"children", rows}};
}

// The object itself counts, so a root with two childless children gives 3.
std::size_t countObjects(const GameObject& o) {
    std::size_t n = 1;
    for (const auto& c : o.children()) n += countObjects(*c);
    return n;
}

void BM_InstantiatePanelTemplate(benchmark::State& state) {
    auto resources = std::make_shared<Resources>();
    resources->addTemplate("UI/Panel", panelTemplate());
    World world(WorldOptions{.resources = resources});
    std::size_t objects = 0;
    for (auto _ : state) {
        GameObject* panel = world.instantiate("UI/Panel");
        objects = countObjects(*panel);
        // Taking the panel down is left out of the time, and doing it each round keeps the world
        // from growing as the iterations add up.
        state.PauseTiming();
        world.destroy(panel);
        world.tick(1.0 / 60);
        state.ResumeTiming();
    }
    // Holds the count from the last panel built, which shows whether the template came out whole.
    state.counters["objects"] = double(objects);
}
BENCHMARK(BM_InstantiatePanelTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
