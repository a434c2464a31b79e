/*
 * Wraps a decoded picture as a shared sprite, moving the pixel bytes in rather than copying them.
 */
#include "engine/web/picture_sprite.hpp"

namespace engine {

std::shared_ptr<const Sprite> spriteOf(std::string path, Picture picture) {
    auto sprite = std::make_shared<Sprite>();
    sprite->path = std::move(path);
    sprite->size = {static_cast<float>(picture.width), static_cast<float>(picture.height)};
    sprite->pixels = std::make_shared<const Picture>(std::move(picture));
    return sprite;
}

}  // namespace engine
