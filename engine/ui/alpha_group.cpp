/*
 * Registers the group's fields and guards its opacity: alpha is bound as a property, so a
 * described write goes through setAlpha and its clamp.
 */
#include "engine/ui/alpha_group.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/ui/unit_interval.hpp"

namespace engine {

void AlphaGroup::describe(ClassBuilder<AlphaGroup>& c) {
    c.property("alpha", &AlphaGroup::alpha, &AlphaGroup::setAlpha)
        .field("interactable", &AlphaGroup::interactable)
        .field("blocksRaycasts", &AlphaGroup::blocksRaycasts);
}

void AlphaGroup::setAlpha(float alpha) {
    alpha_ = clampUnit(alpha);
}

}  // namespace engine
