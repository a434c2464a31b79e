/*
 * Lists the names under which two components' members can be reached; the one method listed has an
 * empty body.
 */
#include "game/missions/idle_scripts.hpp"

#include "engine/core/field_codec.hpp"

namespace game {

void Speech::describe(engine::ClassBuilder<Speech>& c) {
    c.field("gangstertext", &Speech::gangstertext).field("gangster", &Speech::gangster);
}

void CBMessages::describe(engine::ClassBuilder<CBMessages>& c) {
    c.method("showInterstitial", &CBMessages::showInterstitial);
}

}  // namespace game
