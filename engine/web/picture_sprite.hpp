#pragma once

#include <memory>
#include <string>

#include "engine/resources/resources.hpp"
#include "engine/web/picture.hpp"

namespace engine {

// A sprite made in memory from a decoded picture, named by where it came from.
std::shared_ptr<const Sprite> spriteOf(std::string path, Picture picture);

}  // namespace engine
