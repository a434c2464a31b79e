#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// A button's way to another scene, named in content: `Open` loads it and
// plays the click. Leaving the scene makes every later tap there inert, so a
// second tap does nothing.
class SceneLink : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SceneLink>& c);

    std::string scene;

    void Open();
};

}  // namespace game
