#include "engine/ui/key_shortcut.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"

namespace engine {

void KeyShortcut::describe(ClassBuilder<KeyShortcut>& c) {
    c.field("keys", &KeyShortcut::keys);
}

namespace {

// Whether a finger at the control's centre would touch it, and not a panel
// drawn over it.
bool reachable(SceneTree& tree, GameObject& control) {
    auto rect = screenRect(control);
    if (!rect) return true;
    for (GameObject* o = hitTest(tree, rect->center()); o; o = o->parent())
        if (o == &control) return true;
    return false;
}

// The control's centre in its canvas, where the finger it stands in for would be.
glm::vec2 centre(const GameObject& control) {
    auto rect = canvasRect(control);
    return rect ? rect->center() : glm::vec2(0.f);
}

}  // namespace

void KeyShortcut::update() {
    const Input& input = tree().service<Input>();
    auto any = [&](auto held) { return std::any_of(keys.begin(), keys.end(), held); };
    GameObject& control = gameObject();
    if (!held_) {
        if (!any([&](const std::string& k) { return input.getKeyDown(k); }) || inert(control) ||
            !reachable(tree(), control))
            return;
        held_ = true;
        sendPointer(control, PointerPhase::Down, centre(control));
    } else if (!any([&](const std::string& k) { return input.getKey(k); })) {
        held_ = false;
        glm::vec2 at = centre(control);
        Handle<GameObject> alive(&control);
        sendPointer(control, PointerPhase::Up, at);
        if (alive) sendPointer(control, PointerPhase::Click, at);
    }
}

}  // namespace engine
