#pragma once

namespace engine {

// Which clock a wait, timed call or tween follows: game time stops with the
// time scale, real time does not.
enum class TimeStream { Game, Real };

}  // namespace engine
