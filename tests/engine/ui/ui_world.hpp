#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/log.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/register_ui.hpp"
#include "engine/ui/ui_screen.hpp"
#include "support/test_world.hpp"

// A world with the UI components registered, content built in the test, and
// every log line kept.
class UiWorld {
public:
    explicit UiWorld(
        std::shared_ptr<engine::Resources> resources = std::make_shared<engine::Resources>())
        : resources_((engine::registerUiComponents(), std::move(resources))),
          world(engine::WorldOptions{.resources = resources_}) {}

    engine::GameObject& make(const nlohmann::json& data) { return *world.instantiateData(data); }
    engine::UiScreen& screen() { return world.service<engine::UiScreen>(); }
    void frame() { world.tick(1.0 / 60); }
    bool logged(std::string_view part) const {
        for (const auto& line : log.lines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    std::shared_ptr<engine::Resources> resources_;

public:
    support::TestWorld world;
    engine::MemoryLogSink log{world.log()};
};

// Components and children come as vectors: a braced list of one json value would copy
// that value with some compilers instead of making an array of it.

// A full-screen root canvas object with these children.
inline nlohmann::json canvas(std::vector<nlohmann::json> children, int sortingOrder = 0) {
    return {{"name", "Canvas"},
            {"components", {{{"type", "Canvas"}, {"sortingOrder", sortingOrder}}}},
            {"children", std::move(children)}};
}

// An image component, which takes the pointer.
inline nlohmann::json image() {
    return {{"type", "Image"}};
}

// A box of `size` with its bottom-left corner at `at` in a full-screen parent.
inline nlohmann::json box(const char* name, glm::vec2 at, glm::vec2 size,
                          std::vector<nlohmann::json> components = {},
                          std::vector<nlohmann::json> children = {}) {
    return {{"name", name},
            {"rect",
             {{"anchorMin", {0, 0}},
              {"anchorMax", {0, 0}},
              {"pivot", {0, 0}},
              {"position", {at.x, at.y}},
              {"size", {size.x, size.y}}}},
            {"components", std::move(components)},
            {"children", std::move(children)}};
}
