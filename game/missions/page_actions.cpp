/*
 * Packs page and level into one space-separated argument, such as "levelfailpage 2", and returns
 * what forward reports.
 */
#include "game/missions/page_actions.hpp"

#include <string>

#include "game/bridge/forward.hpp"

namespace game {

bool runPageActions(engine::World& world, std::string_view page, int level) {
    return forward(world, Called::gameConfigs, "runActions",
                   std::string(page) + " " + std::to_string(level));
}

}  // namespace game
