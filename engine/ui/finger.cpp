/*
 * Turns one pointer's screen points into hover, press, drag, click and look. press and release
 * both run move first, so hover and drag are up to date before Down or Up goes out. The fingers of
 * a tree find each other through the Presses service, where heldByAnother checks who owns a
 * control. last_ is the point the next drag or look step is measured from.
 */
#include "engine/ui/finger.hpp"

#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/ui_screen.hpp"

namespace engine {

namespace {

struct Under {
    GameObject* object = nullptr;
    glm::vec2 position{0.f};  // canvas reference pixels
};

Under under(SceneTree& tree, glm::vec2 screenPoint) {
    auto hits = hitTestAll(tree, screenPoint);
    if (hits.empty()) return {};
    return {hits.front().object, hits.front().position};
}

// The control a press on `object` works: parts of a button (its picture, its
// caption) are the button.
GameObject* controlOf(GameObject& object) {
    if (GameObject* clicked = pointerReceiver(object, PointerPhase::Click)) return clicked;
    if (GameObject* pressed = pointerReceiver(object, PointerPhase::Down)) return pressed;
    return &object;
}

// What every finger over one tree holds down, kept while the finger lives.
struct Presses {
    // Weak, so destroying a finger ends its hold without unregistering; expired entries are
    // cleared out when the next finger is made.
    std::vector<std::weak_ptr<const Handle<GameObject>>> fingers;
};

}  // namespace

Finger::Finger(SceneTree& tree) : tree_(tree) {
    auto& fingers = tree.service<Presses>().fingers;
    std::erase_if(fingers, [](const auto& finger) { return finger.expired(); });
    // The other fingers watch this one shared handle, so later code changes the handle's content
    // and does not replace the shared pointer.
    fingers.push_back(pressed_);
}

bool Finger::heldByAnother(GameObject& object) const {
    GameObject* control = controlOf(object);
    for (const auto& weak : tree_.service<Presses>().fingers) {
        auto other = weak.lock();
        GameObject* held = other && other != pressed_ ? other->get() : nullptr;
        // Controls are compared, not objects: one finger on a button's caption and another on its
        // picture meet on the same button.
        if (held && controlOf(*held) == control) return true;
    }
    return false;
}

void Finger::move(glm::vec2 screenPoint) {
    if (looking_) {
        float height = tree_.service<UiScreen>().size().y;
        // One factor serves both axes: on a screen 1080 high, a drag of 540 pixels adds 90.
        if (height > 0) tree_.service<Input>().addLook((screenPoint - last_) * (180.f / height));
        last_ = screenPoint;
    } else if (GameObject* down = pressed(); down && screenPoint != last_) {
        Canvas* canvas = rootCanvasOf(*down);
        float scale = canvas ? canvas->scaleFactor() : 1.f;
        glm::vec2 delta = (screenPoint - last_) / scale;
        last_ = screenPoint;
        sendPointer(*down, PointerPhase::Drag, screenPoint / scale, delta);
    }
    // Looked up after the drag is sent, as its handler may have moved or removed what lies here.
    Under now = under(tree_, screenPoint);
    GameObject* before = hovered_.get();
    if (now.object == before) return;
    // Moving between parts of one control (its picture, its caption) is not leaving it.
    GameObject* leaving = before ? pointerReceiver(*before, PointerPhase::Exit) : nullptr;
    GameObject* entering = now.object ? pointerReceiver(*now.object, PointerPhase::Enter) : nullptr;
    hovered_ = Handle<GameObject>(now.object);
    // entered_ keeps its value here, so a control that got no enter still gets no exit. Two null
    // receivers do not count as the same control.
    if (leaving && leaving == entering) return;
    if (before && entered_ && !heldByAnother(*before))
        sendPointer(*before, PointerPhase::Exit, now.position);
    // Read again through the handle, because the exit handler may have destroyed the new target.
    GameObject* target = hovered_.get();
    entered_ = target && !heldByAnother(*target);
    if (entered_) sendPointer(*target, PointerPhase::Enter, now.position);
}

void Finger::press(glm::vec2 screenPoint) {
    move(screenPoint);
    Under now = under(tree_, screenPoint);
    pressed_->reset();
    looking_ = !now.object;
    last_ = screenPoint;
    // looking_ is already false over an object, so a press on an inert or held control neither
    // presses it nor turns the view.
    if (!now.object || inert(*now.object) || heldByAnother(*now.object)) return;
    *pressed_ = Handle<GameObject>(now.object);
    // Sent last, so the handler and the other fingers already find the object held.
    sendPointer(*now.object, PointerPhase::Down, now.position);
}

void Finger::release(glm::vec2 screenPoint) {
    move(screenPoint);
    looking_ = false;
    GameObject* down = pressed();
    pressed_->reset();
    if (!down) return;
    Under now = under(tree_, screenPoint);
    GameObject* clicked = pointerReceiver(*down, PointerPhase::Click);
    // Comparing click receivers lets a press on the caption and a release on the picture still
    // click the button. Both may be null, hence the test of clicked below.
    bool over = now.object && pointerReceiver(*now.object, PointerPhase::Click) == clicked;
    // The Up handler may destroy the object, and the click must then be dropped.
    Handle<GameObject> alive(down);
    sendPointer(*down, PointerPhase::Up, now.position);
    if (over && clicked && alive) sendPointer(*down, PointerPhase::Click, now.position);
}

void Finger::scroll(glm::vec2 screenPoint, glm::vec2 notches) {
    Under now = under(tree_, screenPoint);
    if (now.object && !inLeavingScene(*now.object))
        sendPointer(*now.object, PointerPhase::Scroll, now.position, notches);
}

void Finger::cancel() {
    looking_ = false;
    if (GameObject* down = pressed()) sendPointer(*down, PointerPhase::Up);
    pressed_->reset();
    // Read after Up was sent, so an object its handler destroyed gets no exit.
    if (GameObject* over = hovered_.get(); over && entered_ && !heldByAnother(*over))
        sendPointer(*over, PointerPhase::Exit);
    hovered_.reset();
    entered_ = false;
}

}  // namespace engine
