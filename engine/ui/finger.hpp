#pragma once

#include <glm/glm.hpp>

#include "engine/core/handle.hpp"

namespace engine {

class GameObject;
class SceneTree;

// One finger (or the mouse standing in for one) moving over the screen: turns
// its movements and presses at screen points into the UI's pointer events on
// the topmost target under it. Enter and exit follow the target under it; the
// object pressed gets the release wherever it happens, and a click when the
// finger comes up over what it went down on. A finger that went down on no
// control turns the view as it drags (the input's look): across the screen's
// height is half a turn.
class Finger {
public:
    explicit Finger(SceneTree& tree) : tree_(tree) {}

    void move(glm::vec2 screenPoint);
    void press(glm::vec2 screenPoint);
    void release(glm::vec2 screenPoint);
    // A mouse wheel turned by `notches` (up positive) over a screen point.
    void scroll(glm::vec2 screenPoint, glm::vec2 notches);
    // The finger is gone (the window lost the pointer): released without a click.
    void cancel();

    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_.get(); }

private:
    SceneTree& tree_;
    Handle<GameObject> hovered_;
    Handle<GameObject> pressed_;
    bool looking_ = false;  // down on no control
    glm::vec2 last_{0.f};
};

}  // namespace engine
