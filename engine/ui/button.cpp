/*
 * Decides whether a button may respond, and runs its click list only then.
 */
#include "engine/ui/button.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/alpha_group.hpp"

namespace engine {

void Button::describe(ClassBuilder<Button>& c) {
    c.field("interactable", &Button::interactable).field("onClick", &Button::onClick);
}

bool Button::isInteractable() const {
    if (!interactable || inLeavingScene(gameObject())) return false;
    // Starts at the button's own object and climbs to the root; one enabled group with
    // interactable off refuses, whatever the other groups say.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (auto* group : o->getComponents<AlphaGroup>())
            if (group->enabled() && !group->interactable) return false;
    return true;
}

void Button::click() {
    if (isActiveAndEnabled() && isInteractable()) onClick.invoke();
}

}  // namespace engine
