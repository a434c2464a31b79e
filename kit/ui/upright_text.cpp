/*
 * Swaps the Text's font size when the screen changes shape, using the same test of the screen as
 * UprightRect.
 */
#include "kit/ui/upright_text.hpp"

#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "kit/ui/upright_rect.hpp"

namespace kit {

void UprightText::describe(engine::ClassBuilder<UprightText>& c) {
    c.field("fontSize", &UprightText::fontSize);
}

void UprightText::apply() {
    auto* text = gameObject().getComponent<engine::Text>();
    bool upright = screenIsUpright(tree());
    // Acts once per change, so wide_ never takes the upright size by a repeated call.
    if (!text || upright == upright_) return;
    upright_ = upright;
    if (upright)
        wide_ = std::exchange(text->fontSize, fontSize);
    else
        text->fontSize = wide_;
}

}  // namespace kit
