#pragma once

#include <functional>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"

namespace engine {
class World;
}

namespace game {

class BasePanel;

// What the two tap-reward games share: the picture that pops and rocks, the
// close button that comes late, the video at the goal and its prize.

// Shows `item` and pops its picture (child 0) from nothing, then rocks it for
// as long as it lives; on real time, as the games stop game time.
void popItem(engine::World& world, engine::GameObject& item);

// Shows the close button at scale 0 and grows it after `delay` seconds of
// real time, over `grow` seconds.
void showCloseLater(engine::World& world, engine::Button& closeBtn, float delay, float grow);

// The goal is reached: asks the host for the game's video (`operation`, no
// test prefix). Watched, a prize is drawn and paid, time runs again,
// `beforeTip` runs and the reward tip shows it. The answer pays even when the
// game is gone by then, as the game hides while the video plays.
void requestTapVideo(engine::World& world, std::string_view operation,
                     std::function<void()> beforeTip = {});

// A game hides: its starter, the first object tagged `starterTag`, goes,
// and time runs again.
void endTapGame(engine::World& world, std::string_view starterTag);

// The tap's feedback: a short vibration and the tap sound.
void tapFeedback(engine::World& world);

}  // namespace game
