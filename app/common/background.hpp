#pragma once

namespace engine {
class Finger;
class World;
}  // namespace engine

namespace app {

// The app went to the background, as a phone sends it there: the finger is lifted
// without a click, every key let go, every script that cares is told, and the store
// waits until what it saved is on disk.
void enterBackground(engine::World& world, engine::Finger& finger);
// The app came back to the foreground: the scripts are told.
void enterForeground(engine::World& world);

}  // namespace app
