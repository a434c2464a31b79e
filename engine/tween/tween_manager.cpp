#include "engine/tween/tween_manager.hpp"

namespace engine {

void TweenManager::advance(const Time&) {}

}  // namespace engine
