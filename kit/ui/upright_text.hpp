#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace kit {

// A second size for the Text on its object on a screen taller than it is wide:
// a short caption sized for a wide screen's canvas scale reads too small on an
// upright phone's. The Text's own size holds on wide screens, as UprightRect
// does the box.
class UprightText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<UprightText>& c);

    int fontSize = 18;

    void apply();
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

private:
    bool upright_ = false;
    int wide_ = 0;  // the Text's own size while the upright one stands in
};

}  // namespace kit
