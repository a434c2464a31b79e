#include "game/missions/score.hpp"

#include "engine/world/world.hpp"
#include "game/shell/brawn_manager.hpp"

namespace game {

void score::awake() {
    Score = world().settings().getInt(BrawnManager::CoinsPPName, 0);
    sc();
}

void score::sc() {
    if (t) t->text = std::to_string(Score);
}

}  // namespace game
