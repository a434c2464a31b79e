/*
 * Hands the kit's UI component classes to the engine's registry in one call, so that content can
 * name them.
 */
#include "kit/ui/register_ui.hpp"

#include "engine/core/class_info.hpp"
#include "kit/ui/active_switch.hpp"
#include "kit/ui/fit_grid.hpp"
#include "kit/ui/scroll_view.hpp"
#include "kit/ui/upright_rect.hpp"
#include "kit/ui/upright_text.hpp"

namespace kit {

void registerUiComponents() {
    engine::registerComponents<ActiveSwitch, FitGrid, ScrollView, UprightRect, UprightText>();
}

}  // namespace kit
