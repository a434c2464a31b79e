#include "engine/ui/alpha_group.hpp"

#include "engine/ui/unit_interval.hpp"

namespace engine {

void AlphaGroup::setAlpha(float alpha) {
    alpha_ = clampUnit(alpha);
}

}  // namespace engine
