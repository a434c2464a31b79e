#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace headless {

// What `screen` prints of the UI as it stands: the screen's size in pixels;
// every control a finger can reach (an object that takes the pointer itself,
// topmost at its box's centre), with its box in screen pixels, y up; and
// every text drawn, with its path.
nlohmann::ordered_json screenJson(engine::World& world);

}  // namespace headless
