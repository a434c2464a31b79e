/*
 * Drawing a gun and putting it away run in two stages: the animation starts at once, and a call
 * invoked by a name registered in describe swaps the shown objects when it has played. Aiming only
 * plays its animation. The gun mount picks one model from the stored gun number at start, and a
 * bullet pushes itself off once at start.
 */
#include "game/missions/guns.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/scene_objects.hpp"
#include "kit/character/animation_states.hpp"

namespace game {

namespace AS = kit::AnimationStates;

namespace {

constexpr double kDrawn = 0.95, kPutAway = 0.75;  // the animations' lengths
constexpr float kBulletImpulse = 10;

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace

void Shooting::describe(engine::ClassBuilder<Shooting>& c) {
    c.field("Guns", &Shooting::Guns)
        .field("hands", &Shooting::hands)
        .field("revalv", &Shooting::revalv)
        .field("Crosshair", &Shooting::Crosshair)
        .method("EnabeGuns", &Shooting::EnabeGuns)
        .method("disableGuns", &Shooting::disableGuns)
        .method("gun", &Shooting::gun)
        .method("gunactive", &Shooting::gunactive)
        .method("gundiactive", &Shooting::gundiactive);
}

void Shooting::EnabeGuns() {
    kit::playOnCharacter(gameObject(), AS::TakeGun);
    invoke("gunactive", kDrawn);
}

// Mirror of gundiactive: revalv is hidden when Guns, hands and Crosshair are shown, so an object
// added to one method needs its opposite in the other.
void Shooting::gunactive() {
    show(Guns);
    show(hands);
    hide(revalv);
    show(Crosshair);
}

void Shooting::disableGuns() {
    kit::playOnCharacter(gameObject(), AS::PutGunAway);
    invoke("gundiactive", kPutAway);
}

void Shooting::gundiactive() {
    hide(Guns);
    show(revalv);
    hide(hands);
    hide(Crosshair);
}

void Shooting::gun() {
    log().info("clicked");
    kit::playOnCharacter(gameObject(), AS::Aim);
}

void Guncheck::describe(engine::ClassBuilder<Guncheck>& c) {
    c.field("Gun1", &Guncheck::Gun1).field("Gun2", &Guncheck::Gun2).field("Gun3", &Guncheck::Gun3);
}

// Any other number leaves the models as the scene has them.
void Guncheck::start() {
    // An absent key reads as 1 and shows Gun1; a stored 2 shows Gun2 and hides the other two.
    int gun = settingsOf(world()).getInt(MissionKeys::GunNumber, MissionKeys::GunNumberDefault);
    if (gun < 1 || gun > 3) return;
    setShown(Gun1, gun == 1);
    setShown(Gun2, gun == 2);
    setShown(Gun3, gun == 3);
}

// The impulse is divided by the body's mass: at mass 2 the bullet gains a speed of 5. Without a
// Rigidbody it gets no push.
void Bullet::start() {
    if (auto* body = getComponent<engine::Rigidbody>())
        body->addForce(transform().forward() * kBulletImpulse, engine::ForceMode::Impulse);
}

void ShootCame::describe(engine::ClassBuilder<ShootCame>& c) {
    c.field("TargetPos", &ShootCame::TargetPos).field("Player", &ShootCame::Player);
}

}  // namespace game
