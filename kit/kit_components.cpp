#include "kit/kit_components.hpp"

#include "engine/core/class_info.hpp"
#include "kit/controls/control_slots.hpp"

namespace kit {

void registerComponents() {
    engine::registerComponents<MissionControls>();
}

}  // namespace kit
