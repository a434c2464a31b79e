#pragma once

#include <memory>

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
//
// The fingers on one tree share its controls: the first down on a control owns
// it, and another finger's press, release, enter and exit do not reach it while
// it is held (a thumb crossing the held pedal does not let it go).
class Finger {
public:
    explicit Finger(SceneTree& tree);

    void move(glm::vec2 screenPoint);
    void press(glm::vec2 screenPoint);
    void release(glm::vec2 screenPoint);
    // A mouse wheel turned by `notches` (up positive) over a screen point.
    void scroll(glm::vec2 screenPoint, glm::vec2 notches);
    // The finger is gone (the window lost the pointer): released without a click.
    void cancel();

    GameObject* hovered() const { return hovered_.get(); }
    GameObject* pressed() const { return pressed_->get(); }

private:
    bool heldByAnother(GameObject& object) const;

    SceneTree& tree_;
    Handle<GameObject> hovered_;
    bool entered_ = false;  // the hovered object got this finger's enter
    // Shared, weakly, with the tree's other fingers, which look at what it holds.
    std::shared_ptr<Handle<GameObject>> pressed_ = std::make_shared<Handle<GameObject>>();
    bool looking_ = false;  // down on no control
    glm::vec2 last_{0.f};
};

}  // namespace engine
