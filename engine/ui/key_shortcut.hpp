#pragma once

#include <string>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

// Lets keys stand in for a finger on an on-screen control: a key going down
// presses the control (pointer down) and the last of its keys coming up lifts
// the finger (pointer up, then a click). Like a finger, it reaches the control
// only while it is active and not covered by a panel drawn over it, so one key
// can serve controls that take turns on the screen.
class KeyShortcut : public Component {
public:
    static void describe(ClassBuilder<KeyShortcut>& c);

    std::vector<std::string> keys;  // Input's key names: "W", "Up", "Space"...

    void update() override;
    // A control switched off is let go without a click.
    void onDisable() override { held_ = false; }

private:
    bool held_ = false;
};

}  // namespace engine
