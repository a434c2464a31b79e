#pragma once

namespace engine {
class Finger;
class Touches;
class World;
}  // namespace engine

namespace app {

// The app went to the background, as a phone sends it there: the pointer and every
// finger are lifted without a click, every key let go, every script that cares is told,
// and the store waits until what it saved is on disk.
void enterBackground(engine::World& world, engine::Finger& pointer, engine::Touches& touches);
// The app came back to the foreground: the scripts are told.
void enterForeground(engine::World& world);

}  // namespace app
