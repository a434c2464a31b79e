#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

// Cuts what is below it to its box: a scrolled list shows only what lies in
// its window, and a finger outside the window reaches nothing below it.
class RectMask : public Component {
public:
    static void describe(ClassBuilder<RectMask>&) {}
};

}  // namespace engine
