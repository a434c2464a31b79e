#pragma once

#include <string_view>

namespace engine {

class HostInterface;
class PhysicsWorld;
class Random;
class SceneTree;
class SettingsStore;
class TweenManager;
class WallClock;
class WebClient;
class World;

// The parts of a world a script reaches, for sources that need nothing else of
// the World: they include this instead of world.hpp, so a change to the World
// does not rebuild them. (Its objects, time, log and resources are the tree's.)
SceneTree& treeOf(World& world);
SettingsStore& settingsOf(World& world);
HostInterface& hostOf(World& world);
WebClient& webOf(World& world);
TweenManager& tweensOf(World& world);
WallClock& clockOf(World& world);
Random& randomOf(World& world);
PhysicsWorld& physicsOf(World& world);
void loadScene(World& world, std::string_view name);
void loadScene(World& world, int buildIndex);
void leaveScene(World& world);

}  // namespace engine
