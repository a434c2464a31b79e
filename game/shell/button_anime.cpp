/*
 * Records a button's resting scale and tweens it to and from an enlarged one.
 */
#include "game/shell/button_anime.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/world/world_access.hpp"

namespace game {

void ButtonAnime::describe(engine::ClassBuilder<ButtonAnime>& c) {
    c.field("Rate", &ButtonAnime::Rate)
        .field("btnTime", &ButtonAnime::btnTime)
        .field("BaseScale", &ButtonAnime::BaseScale);
}

void ButtonAnime::start() {
    // Every later scale derives from this value: at rest 1 and Rate 1.15, the button grows to 1.15
    // and shrinks back to 1.
    BaseScale = transform().localScale();
}

void ButtonAnime::scaleTo(const glm::vec3& scale) {
    tweensOf(world())
        .scale(&gameObject(), scale, btnTime)
        .ease(engine::Ease::OutBounce)
        .timeStream(engine::TimeStream::Real);
}

}  // namespace game
