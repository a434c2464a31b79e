/*
 * Steps both clocks once per frame.
 */
#include "engine/time/time.hpp"

#include <algorithm>

namespace engine {

void Time::advance(double realDelta) {
    realDelta_ = std::max(0.0, realDelta);
    // Capped before scaling: a 1 s hitch at scale 2 adds 2/3 s.
    delta_ = std::min(realDelta_, kMaxGameDelta) * timeScale_;
    realTime_ += realDelta_;
    gameTime_ += delta_;
    ++frames_;
}

}  // namespace engine
