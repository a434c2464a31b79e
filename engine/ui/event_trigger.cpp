/*
 * Exposes the four pointer lists to content; the handlers in the header invoke the list that
 * matches each event.
 */
#include "engine/ui/event_trigger.hpp"

#include "engine/core/field_codec.hpp"

namespace engine {

void EventTrigger::describe(ClassBuilder<EventTrigger>& c) {
    c.field("pointerDown", &EventTrigger::pointerDown)
        .field("pointerUp", &EventTrigger::pointerUp)
        .field("pointerEnter", &EventTrigger::pointerEnter)
        .field("pointerExit", &EventTrigger::pointerExit);
}

}  // namespace engine
