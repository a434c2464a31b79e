#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// Content that shows only while a stored int has a value, decided as its
// scene loads: the first lesson while "CanTutorial" is still 0.
class ShownWhileStored : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ShownWhileStored>& c);

    std::string key;
    int value = 0;  // the stored value it shows for (an absent key reads 0)

    void awake() override;
};

}  // namespace game
