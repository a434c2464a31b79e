#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace headless {

struct Selection {
    engine::GameObject* object = nullptr;
    std::string error;  // why nothing was selected
};

// Finds the object a protocol selector names:
//   "A/B/C"  A is a registered panel's class name, else a root of the loaded or
//            persistent scene, else the first object named A anywhere; each
//            further segment is the first descendant with that name;
//   "#Tag"   the first active object with that tag, in scene order;
//   ":Class" the first object carrying a component of that class (or of a class
//            derived from it), in scene order;
// and the last two may be followed by "/"-separated descendant names too.
// Inactive objects are found as well, except by tag.
Selection select(engine::World& world, std::string_view selector);

}  // namespace headless
