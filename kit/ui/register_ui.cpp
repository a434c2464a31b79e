#include "kit/ui/register_ui.hpp"

#include "engine/core/class_info.hpp"
#include "kit/ui/active_switch.hpp"
#include "kit/ui/scroll_view.hpp"

namespace kit {

void registerUiComponents() {
    engine::registerComponents<ActiveSwitch, ScrollView>();
}

}  // namespace kit
