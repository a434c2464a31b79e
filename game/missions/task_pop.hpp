#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The mission's task pop-up: the scene draws the task in the label, and a
// moment into the mission it is typed in again letter by letter. The scene may
// start the typing sooner than the usual moment (typingDelay).
class taskpop : public engine::Component {
public:
    static void describe(engine::ClassBuilder<taskpop>& c);

    static constexpr double kTypingDelay = 3.5;  // seconds of game time

    std::string gangster;  // the task text
    double typingDelay = kTypingDelay;
    engine::Handle<engine::Text> gangstertext;

    void coro();
    void start() override;

private:
    engine::Routine Boss2TypeText();
};

}  // namespace game
