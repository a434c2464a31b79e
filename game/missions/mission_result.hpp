#pragma once

namespace engine {
class World;
}

namespace game {

enum class Result { Won, Lost };

// How a mission ends: the first of a win, a loss or the player leaving
// stands for the mission scene, and whatever comes after it does nothing.
// Shows the result's panel and returns true, unless the mission's result is
// decided already (a result shown, or the mission being left).
bool showResult(engine::World& world, Result result);

}  // namespace game
