/*
 * The stored coins are read once, in awake; update only rewrites the label from Score, so a later
 * change of the setting does not reach the label.
 */
#include "game/missions/score.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/shell/brawn_manager.hpp"

namespace game {

void score::describe(engine::ClassBuilder<score>& c) {
    c.field("Score", &score::Score).field("t", &score::t).method("sc", &score::sc);
}

void score::awake() {
    Score = settingsOf(world()).getInt(BrawnManager::CoinsPPName, 0);
    sc();
}

void score::sc() {
    if (t) t->text = std::to_string(Score);
}

}  // namespace game
