#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace kit {

// Lets content show or hide an object by name: a banner's OK button hides it.
class ActiveSwitch : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ActiveSwitch>& c) {
        c.method("Show", &ActiveSwitch::Show).method("Hide", &ActiveSwitch::Hide);
    }

    void Show() { gameObject().setActive(true); }
    void Hide() { gameObject().setActive(false); }
};

}  // namespace kit
