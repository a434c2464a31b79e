/*
 * Moves the player's Rigidbody from input: each update turns the axes into a velocity in the
 * camera's heading, turns the body gradually that way and keeps the vertical speed unless a jump
 * starts. What awake caches, the input, the body and the capsule's measures, serves update and the
 * ground test. Punching runs beside this, with a delayed call that ends it.
 */
#include "kit/character/third_person_character.hpp"

#include <utility>

#include "engine/animation/animator.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "kit/character/animation_states.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/heading.hpp"

namespace kit {

void ThirdPersonCharacter::describe(engine::ClassBuilder<ThirdPersonCharacter>& c) {
    c.field("walkSpeed", &ThirdPersonCharacter::walkSpeed)
        .field("runSpeed", &ThirdPersonCharacter::runSpeed)
        .field("jumpSpeed", &ThirdPersonCharacter::jumpSpeed)
        .field("turnSpeed", &ThirdPersonCharacter::turnSpeed)
        .field("boxcol1", &ThirdPersonCharacter::boxcol1)
        .field("boxcol2", &ThirdPersonCharacter::boxcol2)
        .field("targ", &ThirdPersonCharacter::targ)
        .method("Punch", &ThirdPersonCharacter::Punch)
        .method("UnPunch", &ThirdPersonCharacter::UnPunch);
}

namespace {

// How far below his feet the ground still counts as under them.
constexpr float kGroundSlack = 0.1f;
constexpr double kPunchLength = 0.53;  // seconds the fists count

void setColliders(const engine::Handle<engine::Collider>& a,
                  const engine::Handle<engine::Collider>& b, bool on) {
    if (b) b->setEnabled(on);
    if (a) a->setEnabled(on);
}

}  // namespace

void ThirdPersonCharacter::awake() {
    input_ = &tree().service<engine::Input>();
    body_ = getComponent<engine::Rigidbody>();
    // Both measures are scaled to world size once, here; without a capsule the defaults of 1 and 0
    // stand.
    if (auto* capsule = getComponent<engine::CapsuleCollider>()) {
        float scale = transform().lossyScale().y;
        feet_ = capsule->height() * 0.5f * scale;
        centre_ = capsule->center().y * scale;
    }
}

void ThirdPersonCharacter::update() {
    engine::Rigidbody* body = body_.get();
    // While time stands still nothing is read, so a touch jump asked for meanwhile stays pending.
    if (!body || tree().time().deltaTime() <= 0) return;
    float dt = static_cast<float>(tree().time().deltaTime());

    glm::vec3 stick(input_->getAxis("Horizontal"), 0.f, input_->getAxis("Vertical"));
    float push = glm::length(stick);
    // Only a push beyond full is cut: both axes at 1 give a length of 1.41, brought back to 1 so
    // diagonals are no faster, while half a push still walks at half speed.
    if (push > 1) stick /= push;
    glm::vec3 walk = headingRotation(cameraHeading()) * stick;
    float speed = input_->getKey("LeftShift") ? runSpeed : walkSpeed;

    engine::Transform& t = transform();
    if (push > 1e-3f) {
        // At 540 degrees a second and a step of 1/60 s he turns at most 9 degrees, though his
        // velocity takes the new direction at once.
        float heading = turnToward(t.eulerAngles().y, headingOf(walk), turnSpeed * dt);
        t.setRotation(headingRotation(heading));
    }
    // The velocity is overwritten whole below, so the vertical part is carried over to let falls
    // and jumps run on.
    float rise = body->velocity.y;
    // jumpAsked has to come first: it must clear a touch request even when the ground test would
    // fail.
    if (jumpAsked() && onGround()) rise = jumpSpeed;
    body->velocity = walk * speed + glm::vec3(0, rise, 0);
}

void ThirdPersonCharacter::Punch() {
    setColliders(boxcol1, boxcol2, true);
    if (const engine::GameObject* faced = targ.get())
        faceAcrossGround(transform(), faced->transform().position());
    log().info(boxcol2 && boxcol2->enabled() ? "True" : "False");
    if (auto* animator = getComponent<engine::Animator>()) animator->play(AnimationStates::OneTwo);
    invoke("UnPunch", kPunchLength);
}

void ThirdPersonCharacter::UnPunch() {
    setColliders(boxcol1, boxcol2, false);
}

bool ThirdPersonCharacter::jumpAsked() {
    ControlSlots& slots = ControlSlots::of(world());
    // A touch request is used up even in the air, so it never fires on landing.
    if (slots.touch()) return std::exchange(slots.jump, false);
    return input_->getKeyDown("Space");
}

// Casts down from the capsule's centre, not from the feet, so the ray starts well above the
// ground. With a capsule 1.8 high at scale 1 it reaches 0.9 + 0.1 = 1.0.
bool ThirdPersonCharacter::onGround() const {
    glm::vec3 centre = transform().position() + glm::vec3(0, centre_, 0);
    engine::RaycastHit hit;
    return physicsOf(world()).raycast(centre, glm::vec3(0, -1, 0), feet_ + kGroundSlack, hit);
}

// Looks the main camera up only while the handle is empty. With no camera the heading is 0, so
// pushing forward walks toward +Z.
float ThirdPersonCharacter::cameraHeading() {
    if (!camera_) camera_ = engine::Camera::main(tree());
    return camera_ ? headingOf(flat(camera_->transform().forward())) : 0.f;
}

}  // namespace kit
