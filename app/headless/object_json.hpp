#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace headless {

// What `show` prints of an object: its path, whether it is active in the
// hierarchy, its world position and local scale, the widget values it carries
// (text, interactable, fill, value, alpha, visible), read through the
// components' declared fields, and for an object on a canvas its box in screen
// pixels, as `screen` gives a control's.
nlohmann::ordered_json showObject(const engine::GameObject& object);

// Every live object, the loaded scene's then the persistent scene's, with its
// components and the values of all their declared fields.
nlohmann::ordered_json dumpObjects(engine::World& world);

// The paths of the live objects carrying a component of that class.
nlohmann::ordered_json pathsCarrying(engine::World& world, std::string_view className);

}  // namespace headless
