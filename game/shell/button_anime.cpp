#include "game/shell/button_anime.hpp"

#include "engine/tween/tween_manager.hpp"
#include "engine/world/world.hpp"

namespace game {

void ButtonAnime::start() {
    BaseScale = transform().localScale();
}

void ButtonAnime::scaleTo(const glm::vec3& scale) {
    world()
        .tweens()
        .scale(&gameObject(), scale, btnTime)
        .ease(engine::Ease::OutBounce)
        .timeStream(engine::TimeStream::Real);
}

}  // namespace game
