#pragma once

#include <glm/glm.hpp>

namespace engine {

class GameObject;

// One pointer (a finger, or the mouse standing in for one) over a UI object.
struct PointerEvent {
    glm::vec2 position{0.f};  // canvas reference pixels
    int pointerId = 0;
    GameObject* target = nullptr;  // the object the event was routed to
    // A drag's movement since the last one (canvas reference pixels, y up), or
    // a wheel's turn (notches, up positive).
    glm::vec2 delta{0.f};
};

// Drag: the pressed finger moves. Scroll: a mouse wheel turns over the object.
enum class PointerPhase { Down, Up, Enter, Exit, Click, Drag, Scroll };

// Sends one pointer event to `object`: the components of the first object from
// `object` up through its parents that handle that phase get it, as a UI event
// system bubbles. Nothing happens for an object not active in the hierarchy.
void sendPointer(GameObject& object, PointerPhase phase, glm::vec2 position = {0.f, 0.f},
                 glm::vec2 delta = {0.f, 0.f});

// The object that gets `phase` sent to `object`: the first from `object` up
// with an enabled component overriding that phase's hook; null when none has.
GameObject* pointerReceiver(GameObject& object, PointerPhase phase);

// Whether a finger on `object` does nothing: its scene is being left, or a
// click on it would go to a button that is not interactable.
bool inert(GameObject& object);

enum class TapResult { Done, Inactive, NotInteractable };

// Pointer down, up and click on `object`, refused for an object not active in
// the hierarchy or when the click would go to a button that is not interactable.
TapResult tap(GameObject& object, glm::vec2 position = {0.f, 0.f});

}  // namespace engine
