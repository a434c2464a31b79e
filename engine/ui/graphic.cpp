#include "engine/ui/graphic.hpp"

#include "engine/ui/unit_interval.hpp"

namespace engine {

void Graphic::setAlpha(float alpha) {
    color.a = clampUnit(alpha);
}

}  // namespace engine
