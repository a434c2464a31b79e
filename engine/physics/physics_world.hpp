#pragma once

namespace engine {

class World;

// Colliders, trigger zones and bodies of a game instance.
class PhysicsWorld {
public:
    explicit PhysicsWorld(World& world) : world_(world) {}
    // Moves bodies by dt seconds of game time and reports the contacts that began.
    void step(double dt);

private:
    World& world_;
};

}  // namespace engine
