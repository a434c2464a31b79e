/*
 * Works out a dialog's rectangles in one pass and keeps nothing between calls. The card is centred
 * in the window, the title hangs from its top edge, the buttons stand on its bottom edge, the
 * optional bar and status line stack above them, and the body gets the height left over. buttonAt
 * then tests a point against those same button rectangles.
 */
#include "app/desktop/host/dialog_layout.hpp"

#include <algorithm>

namespace desktop {

DialogLayout layoutDialog(const DialogShape& shape, glm::vec2 window) {
    // Everything scales with the window's shorter side, so the dialog reads the
    // same in any landscape window and its words still fit an upright one.
    const float h = std::min(window.x, window.y);
    const float pad = 0.04f * h;
    glm::vec2 size = shape.tall ? glm::vec2(1.3f * h, 0.8f * h) : glm::vec2(0.95f * h, 0.5f * h);
    // Matters for upright windows: at 576x1024 a tall card would be 748.8 wide, and this holds it
    // to 541.44.
    size.x = std::min(size.x, 0.94f * window.x);

    DialogLayout layout;
    layout.titleSize = 0.05f * h;
    layout.textSize = 0.034f * h;
    glm::vec2 centre = window * 0.5f;
    layout.card = {centre - size * 0.5f, centre + size * 0.5f};
    const engine::UiRect& card = layout.card;
    const float left = card.min.x + pad, right = card.max.x - pad;

    layout.title = {{left, card.max.y - pad - 0.07f * h}, {right, card.max.y - pad}};

    const float buttonHeight = 0.085f * h, gap = 0.03f * h;
    // At least one, so that a dialog without buttons does not divide by zero below.
    const auto count = float(std::max<std::size_t>(shape.buttons, 1));
    // On the 0.95h card the row has 0.87h: two buttons get the full 0.3h each, three shrink to
    // 0.27h.
    float buttonWidth = std::min(0.3f * h, (right - left - gap * (count - 1)) / count);
    float rowLeft = centre.x - (buttonWidth * count + gap * (count - 1)) * 0.5f;
    const float buttonBottom = card.min.y + pad;
    for (std::size_t i = 0; i < shape.buttons; ++i) {
        float x = rowLeft + float(i) * (buttonWidth + gap);
        layout.buttons.push_back(
            {{x, buttonBottom}, {x + buttonWidth, buttonBottom + buttonHeight}});
    }

    float bodyBottom = buttonBottom + buttonHeight + 0.5f * pad;
    if (shape.progress) {
        float barBottom = bodyBottom + 0.25f * pad;
        layout.bar = {{left, barBottom}, {right, barBottom + 0.018f * h}};
        float statusBottom = layout.bar.max.y + 0.015f * h;
        layout.status = {{left, statusBottom}, {right, statusBottom + 0.05f * h}};
        bodyBottom = layout.status.max.y;
    }
    layout.body = {{left, bodyBottom}, {right, layout.title.min.y - 0.02f * h}};
    return layout;
}

std::optional<std::size_t> buttonAt(const DialogLayout& layout, glm::vec2 point) {
    for (std::size_t i = 0; i < layout.buttons.size(); ++i)
        if (layout.buttons[i].contains(point)) return i;
    return std::nullopt;
}

}  // namespace desktop
