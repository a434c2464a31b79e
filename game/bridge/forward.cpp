/*
 * Finds a component by class name anywhere in the scene tree and calls one of its described
 * methods by name. True means that a component was found, not that the method ran: an unknown
 * method only logs a warning.
 */
#include "game/bridge/forward.hpp"

#include <string>

#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/world/world_access.hpp"

namespace game {

bool forward(engine::World& world, ClassName className, std::string_view method,
             std::string_view text) {
    engine::Component* target = nullptr;
    treeOf(world).findFirst([&](engine::GameObject& o) {
        // Overwritten for each object visited, so it ends null when no object has the class; a hit
        // stops the search.
        target = o.getComponent(className.str());
        return target != nullptr;
    });
    if (!target) return false;
    if (const engine::MethodInfo* m = target->classInfo().method(method))
        m->call(*target, text);
    else
        treeOf(world).log().warning(std::string(className.str()) + " has no method \"" +
                                    std::string(method) + "\"");
    return true;
}

}  // namespace game
