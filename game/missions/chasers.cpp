/*
 * Moves characters towards a target and tells them when to stand and fight. Chaser::start() finds
 * the parts that chase() drives: the target, the animator and the navigation agent. Enemyscript
 * adds a stored wake-up switch and a punch, and sets its colliders from the animation state, while
 * dunny uses the chase alone.
 */
#include "game/missions/chasers.hpp"

#include <glm/glm.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/game_state.hpp"
#include "kit/character/animation_states.hpp"
#include "kit/heading.hpp"

namespace game {

namespace {

// The animator's parameter for how it moves: running, or standing to fight.
constexpr const char* kRunValue = "runvalue";
// The animator receives these numbers, so they must agree with the conditions set up in the
// animation content.
enum RunValue { Running = 1, Fighting = 2 };

constexpr float kEnemyReach = 1.2f;

void setColliders(const engine::Handle<engine::Collider>& collider, bool on) {
    if (collider) collider->setEnabled(on);
}

}  // namespace

void Chaser::start() {
    anim = getComponent<engine::Animator>();
    agent = getComponent<engine::NavAgent>();
    // A target assigned in the scene wins; the tag is searched only when none is set.
    if (!target) target = tree().findWithTag("Player");
}

// Measures across the ground. With a reach of 1.2, a distance of 1.5 sends the agent on and
// returns false, and 1.0 stops it and returns true. Animator and agent are both optional; the
// result depends on distance alone.
bool Chaser::chase(float reach) {
    const engine::GameObject* chased = target.get();
    engine::NavAgent* legs = agent.get();
    if (!chased) return false;
    auto distance = [&] {
        return kit::groundDistance(transform().position(), chased->transform().position());
    };
    if (distance() > reach) {
        log().info("farrrr");
        if (legs) {
            // An earlier stand left the agent stopped, so it has to be released before it can
            // follow the new destination.
            legs->isStopped = false;
            legs->setDestination(chased->transform().position());
        }
        if (anim) anim->setInteger(kRunValue, Running);
    }
    if (distance() >= reach) return false;
    log().info("near");
    if (anim) anim->setInteger(kRunValue, Fighting);
    if (legs) legs->isStopped = true;
    return true;
}

void Enemyscript::describe(engine::ClassBuilder<Enemyscript>& c) {
    c.field("boxcolenemyL", &Enemyscript::boxcolenemyL)
        .field("boxcolenemyR", &Enemyscript::boxcolenemyR)
        .field("EnemyChest", &Enemyscript::EnemyChest)
        .field("target", &Enemyscript::target)
        .method("Punch", &Enemyscript::Punch)
        .method("UnPunch", &Enemyscript::UnPunch);
}

void Enemyscript::start() {
    settingsOf(world()).setInt(MissionKeys::ActivateEnemy, 0);  // every fight starts asleep
    Chaser::start();
}

void Enemyscript::update() {
    // Read before play() below, so a punch begun in this update changes the colliders in a later
    // one. The switching also runs while the enemy is asleep.
    bool punching = anim && anim->isInState(kit::AnimationStates::OneTwo);
    if (punching) log().info("Playing");
    setColliders(boxcolenemyL, punching);
    setColliders(boxcolenemyR, punching);
    setColliders(EnemyChest, !punching);

    // The order matters: a sleeping enemy never reaches chase(). A true result also means that the
    // target exists, which the next line relies on.
    if (settingsOf(world()).getInt(MissionKeys::ActivateEnemy) != 1 || !chase(kEnemyReach)) return;
    kit::faceAcrossGround(transform(), target->transform().position());
    if (anim) anim->play(kit::AnimationStates::OneTwo);
}

void dunny::describe(engine::ClassBuilder<dunny>& c) {
    c.field("target", &dunny::target);
}

}  // namespace game
