#include "game/bridge/forward.hpp"

#include <string>

#include "engine/world/world.hpp"

namespace game {

bool forward(engine::World& world, ClassName className, std::string_view method,
             std::string_view text) {
    engine::Component* target = nullptr;
    world.findFirst([&](engine::GameObject& o) {
        target = o.getComponent(className.str());
        return target != nullptr;
    });
    if (!target) return false;
    if (const engine::MethodInfo* m = target->classInfo().method(method))
        m->call(*target, text);
    else
        world.log().warning(std::string(className.str()) + " has no method \"" +
                            std::string(method) + "\"");
    return true;
}

}  // namespace game
