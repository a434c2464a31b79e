/*
 * Turns two inputs into the same shot: the on-screen button, which waits in m before PressedFun,
 * and the F key, polled in update. Both go through aim, which switches camera and pose, and Shoot,
 * which casts a ray from the main camera and raises i for a head. Update compares i with j, pays
 * the coins once by way of temp, moves the minimap away and queues Compcall, where CompBool lets
 * one result through. The fire buttons share one held flag in the world, while each keeps its own
 * pressing for the delayed shot.
 */
#include "game/missions/shoot_script.hpp"

#include <string>
#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/graphics/camera.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/world/world.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/mission_result.hpp"
#include "game/missions/scene_objects.hpp"
#include "game/shell/brawn_manager.hpp"
#include "kit/camera/player_camera.hpp"
#include "kit/character/animation_states.hpp"

namespace game {

namespace AS = kit::AnimationStates;

namespace {

constexpr float kRange = 200;
constexpr float kTouchAim = 45, kKeyboardAim = 50, kIdleView = 60;  // fields of view
constexpr int kReward = 2000;
constexpr double kWinDelay = 3;
constexpr double kHold = 0.15;  // a shorter tap fires nothing
constexpr const char* kFireKey = "F";
const glm::vec3 kOutOfSight{1000.f, 1000.f, 1000.f};

struct FireButtons {
    bool held = false;
};

// The minimap leaves at the win: a rectangle of a canvas by its anchored
// position, anything else by its place in the world.
void outOfSight(const engine::Handle<engine::GameObject>& object) {
    if (!object) return;
    // The anchored position has two axes, so a canvas object goes to (1000, 1000) and the z value
    // is dropped.
    if (engine::RectTransform* rect = object->rect())
        rect->anchoredPosition = glm::vec2(kOutOfSight);
    else
        object->transform().setPosition(kOutOfSight);
}

void playOn(const engine::Handle<engine::Animator>& animator, const char* state) {
    // A scene may leave enemy slots empty; those are skipped.
    if (animator) animator->play(state);
}

}  // namespace

void ShootScript::describe(engine::ClassBuilder<ShootScript>& c) {
    c.field("Text", &ShootScript::Text)
        .field("anim", &ShootScript::anim)
        .field("anim2", &ShootScript::anim2)
        .field("anim3", &ShootScript::anim3)
        .field("anim4", &ShootScript::anim4)
        .field("anim5", &ShootScript::anim5)
        .field("Shooting", &ShootScript::Shooting)
        .field("temp", &ShootScript::temp)
        .field("i", &ShootScript::i)
        .field("j", &ShootScript::j)
        .field("mapmini", &ShootScript::mapmini)
        .field("comp", &ShootScript::comp)
        .method("PressedFun", &ShootScript::PressedFun)
        .method("PressedExit", &ShootScript::PressedExit)
        .method("Shoot", &ShootScript::Shoot)
        .method("Compcall", &ShootScript::Compcall)
        .method("ff", &ShootScript::ff);
}

ShootScript* ShootScript::instance(engine::World& world) {
    return world.findObjectOfType<ShootScript>();
}

void ShootScript::start() {
    tempboo = true;
    CompBool = true;
}

kit::PlayerCamera* ShootScript::camera() {
    return world().findObjectOfType<kit::PlayerCamera>();
}

// Into the shooting view (the crosshair follows it) with the gun raised, or
// back to the orbit with the gun down.
void ShootScript::aim(bool on, float fieldOfView) {
    // Without a player camera only the pose changes. Each view has its own field of view, and only
    // the one being entered is written.
    if (kit::PlayerCamera* view = camera()) {
        (on ? view->shootingFieldOfView : view->fieldOfView) = fieldOfView;
        view->setShooting(on);
    }
    kit::playOnCharacter(gameObject(), on ? AS::Aim : AS::Grounded);
}

void ShootScript::PressedFun() {
    // Only the first press since the last release resets the view; PressedExit arms the reset
    // again.
    if (std::exchange(tempboo, false))
        if (kit::PlayerCamera* view = camera()) view->resetShootingView();
    aim(true, kTouchAim);
    Shoot();
    Shooting = true;
}

void ShootScript::PressedExit() {
    Shooting = false;
    tempboo = true;
    aim(false, kIdleView);
}

void ShootScript::Shoot() {
    engine::Camera* eye = engine::Camera::main(world());
    if (!eye) return;
    engine::RaycastHit hit;
    const engine::Transform& view = eye->transform();
    if (!world().physics().raycast(view.position(), view.forward(), kRange, hit, true)) return;
    const std::string& tag = hit.collider->gameObject().tag();
    log().info("Shoot " + tag);
    log().info("Hitted " + tag);
    // Both tags count alike and differ only in who falls: anim4 and anim5 go down with either
    // head. The comparison is exact, including upper and lower case.
    if (tag == "EnemyHead") {
        show(Text);
        ++i;
        log().info("done");
        for (auto* enemy : {&anim, &anim2, &anim4, &anim5}) playOn(*enemy, AS::Dead);
    } else if (tag == "enemyhead2") {
        show(Text);
        ++i;
        log().info("done2");
        for (auto* enemy : {&anim3, &anim4, &anim5}) playOn(*enemy, AS::Dead);
    }
}

// Every frame once the count is reached: the first call, 3 s on, wins, and
// one waits at a time (see Punching). A count that went past the target in
// one frame (a touch shot and F together) wins as well.
void ShootScript::update() {
    if (i >= j) {
        // Paid in the first frame at the target, not with the result 3 s later. The exchange
        // clears temp in the same step, so the frames that follow pay nothing.
        if (std::exchange(temp, false)) BrawnManager::Instance(world()).AddCoins(kReward);
        outOfSight(mapmini);
        if (!isInvoking("Compcall")) invoke("Compcall", kWinDelay);
    }
    auto& input = world().service<engine::Input>();
    // The key path resets the view on every key down and leaves tempboo alone, which belongs to
    // the touch button.
    if (input.getKeyDown(kFireKey)) {
        if (kit::PlayerCamera* view = camera()) view->resetShootingView();
        aim(true, kKeyboardAim);
    }
    // One ray per frame, and i counts hits, not enemies: with j at 2, F held on a head for two
    // frames reaches the target.
    if (input.getKey(kFireKey)) {
        // Set again in every held frame, so if the touch button is let go meanwhile, and
        // PressedExit ends the shooting view, the next update brings it back.
        if (kit::PlayerCamera* view = camera()) view->setShooting(true);
        Shoot();
    }
    if (input.getKeyUp(kFireKey)) aim(false, kIdleView);
}

void ShootScript::Compcall() {
    // Update queues this again for as long as i stays at the target; the cleared flag turns the
    // later calls into nothing.
    if (std::exchange(CompBool, false)) showResult(world(), Result::Won);
}

// An ending apart from Compcall: it shows comp instead of the result panel and stops game time at
// once.
void ShootScript::ff() {
    show(comp);
    outOfSight(mapmini);
    BrawnManager::Instance(world()).AddCoins(kReward);
    world().time().setTimeScale(0);
}

void RCCUIController::describe(engine::ClassBuilder<RCCUIController>& c) {
    c.field("pressing", &RCCUIController::pressing).method("m", &RCCUIController::m);
}

bool& RCCUIController::prezzing(engine::World& world) {
    return world.service<FireButtons>().held;
}

void RCCUIController::onPointerDown(const engine::PointerEvent&) {
    prezzing(world()) = pressing = true;
    invoke("m", kHold);
}

void RCCUIController::m() {
    // The call queued on the press comes even if the button was let go: after a tap of 0.1 s,
    // pressing is false at 0.15 s and no shot is fired, unless the button is down again by then.
    if (!pressing) return;
    log().info("jkjfbkjsbf");
    if (ShootScript* shooter = ShootScript::instance(world())) shooter->PressedFun();
}

void RCCUIController::onPointerUp(const engine::PointerEvent&) {
    prezzing(world()) = pressing = false;
    log().info(prezzing(world()) ? "True" : "False");
    // Runs after a short tap too, when nothing was fired; it then just sets the idle view and pose
    // again.
    if (ShootScript* shooter = ShootScript::instance(world())) shooter->PressedExit();
}

}  // namespace game
