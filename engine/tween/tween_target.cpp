/*
 * Pairs the raw target pointers with a life token taken at construction; a null argument leaves
 * the target empty.
 */
#include "engine/tween/tween_target.hpp"

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"

namespace engine {

TweenTarget::TweenTarget(GameObject* object) : object_(object) {
    if (object) life_ = object->lifeToken();
}

TweenTarget::TweenTarget(Component* component) : component_(component) {
    if (!component) return;
    object_ = &component->gameObject();
    // The token comes from the component, not from its object.
    life_ = component->lifeToken();
}

}  // namespace engine
