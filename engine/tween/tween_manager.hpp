#pragma once

#include "engine/time/time.hpp"

namespace engine {

// Every running tween of a game instance.
class TweenManager {
public:
    // Advances every tween by its time stream's delta of this frame.
    void advance(const Time& time);
};

}  // namespace engine
