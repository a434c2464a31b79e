#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"

namespace game {

// Runs at its target on the navigation agent while it is farther than `reach`,
// and stands to fight once it is closer (exactly `reach` does neither).
class Chaser : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;  // the player
    engine::Handle<engine::Animator> anim;      // its own, taken on the first frame
    engine::Handle<engine::NavAgent> agent;

    void start() override;

protected:
    // Returns whether it stood to fight this frame.
    bool chase(float reach);
};

// The thug of the bare-hands fight: asleep until "ActivateEnemy" is 1, then
// it chases the player and throws one-twos at him. Its fists count only while
// it punches, and its chest only while it does not.
class Enemyscript : public Chaser {
public:
    static void describe(engine::ClassBuilder<Enemyscript>& c);

    engine::Handle<engine::Collider> boxcolenemyL, boxcolenemyR;
    engine::Handle<engine::Collider> EnemyChest;

    void Punch() {}
    void UnPunch() {}

    void start() override;
    void update() override;
};

// One of a crowd that runs at the player wherever he is.
class dunny : public Chaser {
public:
    static void describe(engine::ClassBuilder<dunny>& c);

    void update() override { chase(kReach); }

private:
    static constexpr float kReach = 50;
};

}  // namespace game
