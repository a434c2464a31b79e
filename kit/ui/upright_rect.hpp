#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace engine {
class SceneTree;
}

namespace kit {

// Whether the screen is taller than it is wide (a square one is not).
bool screenIsUpright(engine::SceneTree& tree);

// A second box for its object on a screen taller than it is wide: a layout
// made for a wide screen (columns at both sides of a centre) often has no room
// across an upright one, where it has room down. The object's own box holds on
// wide screens, untouched; the switch follows a change of the screen's shape
// before the frame shows.
class UprightRect : public engine::Component {
public:
    static void describe(engine::ClassBuilder<UprightRect>& c);

    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.f};
    glm::vec2 size{100.f};

    void apply();
    void onEnable() override { apply(); }
    void lateUpdate() override { apply(); }

private:
    bool upright_ = false;
    engine::RectTransform wide_;  // the object's own box while the upright one stands in
};

}  // namespace kit
