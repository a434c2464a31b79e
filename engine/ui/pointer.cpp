/*
 * Routes a pointer event from the object it hit up through the parents to the first one with an
 * active, enabled component hooked for that phase, then hands it to that object's handling
 * components in turn. The check for a dead button asks the same routing who would get a Click, so
 * a tap is refused for the button it would really reach. Each phase is routed afresh, so a tap's
 * Down and Click may land on different objects.
 */
#include "engine/ui/pointer.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"

namespace engine {

namespace {

// PointerPhase follows the order of Component's pointer hooks, as the class
// registry's bits do.
bool handles(const Component& c, PointerPhase phase) {
    // Bit n of pointerHooks belongs to the phase with value n: Click is 4, so its test is
    // pointerHooks >> 4 & 1.
    return c.isActiveAndEnabled() && (c.classInfo().pointerHooks >> unsigned(phase) & 1u);
}

void deliver(Component& c, PointerPhase phase, const PointerEvent& event) {
    switch (phase) {
        case PointerPhase::Down:
            return c.onPointerDown(event);
        case PointerPhase::Up:
            return c.onPointerUp(event);
        case PointerPhase::Enter:
            return c.onPointerEnter(event);
        case PointerPhase::Exit:
            return c.onPointerExit(event);
        case PointerPhase::Click:
            return c.onPointerClick(event);
        case PointerPhase::Drag:
            return c.onPointerDrag(event);
        case PointerPhase::Scroll:
            return c.onScroll(event);
    }
}

}  // namespace

GameObject* pointerReceiver(GameObject& object, PointerPhase phase) {
    for (GameObject* o = &object; o; o = o->parent())
        for (const auto& c : o->components())
            if (handles(*c, phase)) return o;
    return nullptr;
}

void sendPointer(GameObject& object, PointerPhase phase, glm::vec2 position, glm::vec2 delta) {
    if (!object.activeInHierarchy()) return;
    GameObject* receiver = pointerReceiver(object, phase);
    if (!receiver) return;
    // The target is the receiver found above, which may be a parent of the object passed in.
    PointerEvent event{position, 0, receiver, delta};
    // Index loop: a handler may add components; one may also switch off the rest.
    for (std::size_t i = 0; i < receiver->components().size(); ++i) {
        Component& c = *receiver->components()[i];
        if (handles(c, phase)) deliver(c, phase, event);
    }
}

bool inert(GameObject& object) {
    if (inLeavingScene(object)) return true;
    if (GameObject* receiver = pointerReceiver(object, PointerPhase::Click))
        for (auto* button : receiver->getComponents<Button>())
            if (button->enabled() && !button->isInteractable()) return true;
    return false;
}

TapResult tap(GameObject& object, glm::vec2 position) {
    if (!object.activeInHierarchy()) return TapResult::Inactive;
    if (inert(object)) return TapResult::NotInteractable;
    Handle<GameObject> alive(&object);
    // The handle is read again before each phase, since a handler may destroy the object; phases
    // left over are then skipped and the result is still Done.
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up, PointerPhase::Click})
        if (GameObject* o = alive.get()) sendPointer(*o, phase, position);
    return TapResult::Done;
}

}  // namespace engine
