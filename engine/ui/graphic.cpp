/*
 * Registers the fields drawables share; setAlpha clamps to the unit interval, while writing color
 * directly does not.
 */
#include "engine/ui/graphic.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/ui/unit_interval.hpp"

namespace engine {

void Graphic::describe(ClassBuilder<Graphic>& c) {
    c.field("color", &Graphic::color).field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::setAlpha(float alpha) {
    color.a = clampUnit(alpha);
}

}  // namespace engine
