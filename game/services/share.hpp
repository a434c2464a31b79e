#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// The share buttons' script; sharing belongs to the platform, and this build
// shares nothing.
class Share : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Share>& c);

    void ShareNow() {}
    void ShareFb() {}
    void ShareWhatsApp() {}
};

}  // namespace game
