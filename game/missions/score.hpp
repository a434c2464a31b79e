#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace game {

// A coins label: the coins as they were when its scene started.
class score : public engine::Component {
public:
    static void describe(engine::ClassBuilder<score>& c);

    int Score = 0;
    engine::Handle<engine::Text> t;

    void awake() override;
    void update() override { sc(); }
    void sc();
};

}  // namespace game
