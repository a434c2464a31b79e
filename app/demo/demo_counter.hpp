#pragma once

#include <string>

#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"

namespace app {

// The placeholder demo's one script: counts taps of the demo button across
// runs, in the save store under "DemoTaps", shows the count on its label and
// tells the log and the host.
class DemoCounter : public engine::Component {
public:
    static void describe(engine::ClassBuilder<DemoCounter>& c) {
        c.field("label", &DemoCounter::label)
            .field("message", &DemoCounter::message)
            .method("Increment", &DemoCounter::increment);
    }

    engine::Handle<engine::Text> label;
    std::string message = "onDemoCount";  // the host message that carries the count

    void increment();
};

}  // namespace app
