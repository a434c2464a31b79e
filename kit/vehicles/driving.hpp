#pragma once

#include "engine/core/handle.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace kit {

class VehicleController;

// Who is at the wheel of what, one record per game instance. Getting in and
// out is the same whoever asks for it: the player, a root object, is hidden
// while seated and his vehicle carries him; the cameras swap; the get-in
// button is hidden.
class Driving {
public:
    static Driving& of(engine::World& world);

    VehicleController* vehicle() const { return driver_ ? vehicle_.get() : nullptr; }
    engine::GameObject* driver() const { return vehicle_ ? driver_.get() : nullptr; }

    // Nothing when someone is seated already.
    void getIn(engine::GameObject& player, VehicleController& vehicle);
    // Out at the vehicle's exit point, or beside its left door.
    void getOut();

private:
    engine::Handle<VehicleController> vehicle_;
    engine::Handle<engine::GameObject> driver_;
};

}  // namespace kit
