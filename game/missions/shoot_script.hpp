#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace kit {
class PlayerCamera;
}

namespace game {

// The shooter of the shooting range, on the player: aiming switches the player
// camera to its shooting view and fires along the camera's line of sight; each
// head shot counts, and enough of them pay 2000 coins once and win the mission
// three seconds later. Held down, F aims and fires every frame.
class ShootScript : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ShootScript>& c);
    // The scene's shooter, if it has one.
    static ShootScript* instance(engine::World& world);

    engine::Handle<engine::GameObject> Text;                            // shown on every head shot
    engine::Handle<engine::Animator> anim, anim2, anim3, anim4, anim5;  // the enemies'
    bool Shooting = false;                                              // the fire button is held
    bool temp = true;  // the coins are still to be paid
    int i = 0;         // head shots so far
    int j = 2;         // head shots needed
    engine::Handle<engine::GameObject> mapmini;
    engine::Handle<engine::GameObject> comp;

    void PressedFun();
    void PressedExit();
    void Shoot();
    void Compcall();
    void ff();

    void start() override;
    void update() override;

private:
    kit::PlayerCamera* camera();
    void aim(bool on, float fieldOfView);

    bool tempboo = true;   // the shooting view is reset on the next press
    bool CompBool = true;  // the win is still to be shown
};

// The on-screen fire button: held for 0.15 s it aims and fires once; let go,
// the view comes back.
class RCCUIController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RCCUIController>& c);

    bool pressing = false;
    // Whether any fire button is held: shared by all of them, in the world.
    static bool& prezzing(engine::World& world);

    void m();

    void onPointerDown(const engine::PointerEvent&) override;
    void onPointerUp(const engine::PointerEvent&) override;
};

}  // namespace game
