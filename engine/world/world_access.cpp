/*
 * Forwards free functions to the matching World members, with no state or checks of its own; the
 * references returned are to parts of the given world and last no longer than it does.
 */
#include "engine/world/world_access.hpp"

#include "engine/world/world.hpp"

namespace engine {

SceneTree& treeOf(World& world) {
    // The conversion to the base class needs the full definition of World, which the header only
    // declares.
    return world;
}
SettingsStore& settingsOf(World& world) {
    return world.settings();
}
HostInterface& hostOf(World& world) {
    return world.host();
}
WebClient& webOf(World& world) {
    // Not a plain getter: the first call on a world creates its WebClient.
    return world.web();
}
TweenManager& tweensOf(World& world) {
    return world.tweens();
}
WallClock& clockOf(World& world) {
    return world.clock();
}
Random& randomOf(World& world) {
    return world.random();
}
PhysicsWorld& physicsOf(World& world) {
    return world.physics();
}
void loadScene(World& world, std::string_view name) {
    world.loadScene(name);
}
void loadScene(World& world, int buildIndex) {
    world.loadScene(buildIndex);
}
void leaveScene(World& world) {
    world.leaveScene();
}

}  // namespace engine
