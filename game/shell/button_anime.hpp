#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// Grows a button while the pointer is on it or pressing it, in real time.
class ButtonAnime : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ButtonAnime>& c);

    float Rate = 1.15f;     // scale factor while pressed or hovered
    float btnTime = 0.25f;  // seconds per change
    glm::vec3 BaseScale{1.f};

    void start() override;
    void onPointerEnter(const engine::PointerEvent&) override { grow(); }
    void onPointerDown(const engine::PointerEvent&) override { grow(); }
    void onPointerExit(const engine::PointerEvent&) override { shrink(); }
    void onPointerUp(const engine::PointerEvent&) override { shrink(); }

private:
    void scaleTo(const glm::vec3& scale);
    void grow() { scaleTo(BaseScale * Rate); }
    void shrink() { scaleTo(BaseScale); }
};

}  // namespace game
