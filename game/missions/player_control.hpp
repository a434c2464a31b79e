#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// A simple walker: the axes move it across its own forward and right, running
// while the left shift key is held, and a ray down from two units ahead keeps
// its feet on the ground it walks onto.
class PlayerControl : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PlayerControl>& c);

    float speed = 10;
    float walk = 0;
    float run = 1.5f;

    void start() override { walk = speed; }
    void update() override;
};

}  // namespace game
