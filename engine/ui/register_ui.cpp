/*
 * Hands the UI component classes to the registry in a single list, so a new UI component has to be
 * added to it to be registered here.
 */
#include "engine/ui/register_ui.hpp"

#include "engine/ui/alpha_group.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_trigger.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/key_shortcut.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/rect_mask.hpp"
#include "engine/ui/text.hpp"

namespace engine {

void registerUiComponents() {
    registerComponents<Canvas, CanvasScaler, Image, Text, Button, ProgressBar, AlphaGroup,
                       EventTrigger, KeyShortcut, RectMask>();
}

}  // namespace engine
