/*
 * Tips a character onto his back in step with his dead animation. Each frame's pose is worked out
 * from the one stored at start, not from the last frame, so errors never build up.
 */
#include "kit/character/falls.hpp"

#include <algorithm>

#include "engine/animation/animator.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "kit/character/animation_states.hpp"

namespace kit {

void Falls::describe(engine::ClassBuilder<Falls>& c) {
    c.field("lyingHeight", &Falls::lyingHeight);
}

void Falls::start() {
    standing_ = transform().position();
    upright_ = transform().rotation();
}

void Falls::lateUpdate() {
    const auto* animator = getComponent<engine::Animator>();
    bool dead = animator && animator->isInState(AnimationStates::Dead);
    // The first frame after the dead state still passes, with fallen at 0, and restores the
    // standing pose; later frames leave the transform alone.
    if (!dead && !down_) return;
    down_ = dead;
    float fallen = dead ? std::clamp(animator->normalizedTime(), 0.f, 1.f) : 0.f;
    glm::vec3 at = standing_;
    // Standing at 1 and lying at 0.2, half way through gives 0.6 and a tilt of 45 degrees.
    at.y += (lyingHeight - standing_.y) * fallen;
    transform().setPosition(at);
    transform().setRotation(upright_ *
                            glm::angleAxis(glm::radians(-90.f * fallen), glm::vec3(1, 0, 0)));
}

}  // namespace kit
