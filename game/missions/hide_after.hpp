#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// Hides its object `seconds` after it is shown: a flash that each showing replays.
class HideAfter : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HideAfter>& c);

    float seconds = 0.25f;

    void onEnable() override { invoke("hide", seconds); }
    void hide();
};

}  // namespace game
