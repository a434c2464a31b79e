/*
 * Moves the label's text into gangster at start, which empties the label, and types it back once
 * typingDelay has passed.
 */
#include "game/missions/task_pop.hpp"

#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "game/missions/typed_text.hpp"

namespace game {

void taskpop::describe(engine::ClassBuilder<taskpop>& c) {
    c.field("gangster", &taskpop::gangster)
        .field("gangstertext", &taskpop::gangstertext)
        .field("typingDelay", &taskpop::typingDelay)
        .method("coro", &taskpop::coro);
}

void taskpop::start() {
    // Without a label, gangster keeps the text the scene gave it.
    if (gangstertext) gangster = std::exchange(gangstertext->text, "");
    invoke("coro", typingDelay);
}

void taskpop::coro() {
    startRoutine(Boss2TypeText());
}

engine::Routine taskpop::Boss2TypeText() {
    log().info("Test");
    return typeText(gangstertext, gangster, 0.006);
}

}  // namespace game
