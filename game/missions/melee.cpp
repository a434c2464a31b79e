/*
 * Runs a fist fight on trigger contacts, with the fill of two images as the only record of health.
 * A contact looks up the struck object's tag, plays the reaction and lowers a bar; separately,
 * update polls that bar each frame for zero. An empty enemy bar wins after a delay, an empty
 * player bar loses at once. Both ends go through showResult, which accepts only the first result
 * of the mission.
 */
#include "game/missions/melee.hpp"

#include <string_view>
#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "game/missions/mission_result.hpp"
#include "game/missions/scene_objects.hpp"
#include "kit/character/animation_states.hpp"

namespace game {

namespace AS = kit::AnimationStates;

void lowerBar(engine::Image* bar, float share) {
    if (bar) bar->setFillAmount(bar->fillAmount() - share);
}

// The exact comparison with zero works because the image clamps: a blow that would take the fill
// below zero leaves exactly 0. A missing bar counts as not empty, so it can't end a fight.
bool isEmpty(const engine::Image* bar) {
    return bar && bar->fillAmount() == 0.f;
}

namespace {

// One blow by the player weighs as much as twenty by the enemy: 0.1 / 0.005 = 20.
constexpr float kPlayerBlow = 0.1f;
constexpr float kEnemyBlow = 0.005f;
constexpr double kWinDelay = 1.25;

void playOn(const engine::Collider& hit, const char* state) {
    kit::playOnCharacter(hit.gameObject(), state);
}

// One row per hit zone, steps in the order they run.
enum class Step { Kick, EffectL, EffectR, EffectB, Log, Blow, Hit, Behind, Left, Right };
// Give each row all five steps: a shorter list is filled up with zero values, and zero is
// Step::Kick, so the sound would be played again.
struct Zone {
    std::string_view tag;
    Step steps[5];
};
// Every row holds exactly one Blow, so a hit costs a tenth whatever the zone. The first four zones
// make the enemy play the front hit; the last three make him turn instead.
constexpr Zone kZones[] = {
    {"EnemyHead", {Step::Kick, Step::EffectB, Step::Log, Step::Blow, Step::Hit}},
    {"EnemyChest", {Step::Kick, Step::EffectB, Step::Log, Step::Blow, Step::Hit}},
    {"EnemyLH", {Step::Kick, Step::EffectL, Step::Log, Step::Blow, Step::Hit}},
    {"EnemyRH", {Step::EffectR, Step::Kick, Step::Log, Step::Blow, Step::Hit}},
    {"EnemyBack", {Step::EffectB, Step::Log, Step::Kick, Step::Behind, Step::Blow}},
    {"EnemyLhCol", {Step::Kick, Step::EffectL, Step::Log, Step::Left, Step::Blow}},
    {"EnemyRhCol", {Step::Kick, Step::EffectR, Step::Log, Step::Right, Step::Blow}},
};

}  // namespace

void Punching::describe(engine::ClassBuilder<Punching>& c) {
    c.field("barz", &Punching::barz)
        .field("patiL", &Punching::patiL)
        .field("patiR", &Punching::patiR)
        .field("patiB", &Punching::patiB)
        .field("Kick", &Punching::Kick)
        .method("comp", &Punching::comp);
}

// Runs one row at most, and a tag outside the table does nothing. For example, "EnemyBack" with
// the bar at 0.5 shows patiB, logs, plays the sound, turns the enemy and leaves about 0.4.
void Punching::onTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    for (const Zone& zone : kZones) {
        if (zone.tag != tag) continue;
        for (Step step : zone.steps) {
            switch (step) {
                case Step::Kick:
                    if (Kick) Kick->play();
                    break;
                case Step::EffectL:
                    show(patiL);
                    break;
                case Step::EffectR:
                    show(patiR);
                    break;
                case Step::EffectB:
                    show(patiB);
                    break;
                case Step::Log:
                    log().info(tag == "EnemyHead" ? "Enemy Head" : tag);
                    break;
                case Step::Blow:
                    lowerBar(barz.get(), kPlayerBlow);
                    break;
                case Step::Hit:
                    playOn(other, AS::HitFront);
                    break;
                case Step::Behind:
                    playOn(other, AS::TurnBehind);
                    break;
                case Step::Left:
                    playOn(other, AS::TurnLeft);
                    break;
                case Step::Right:
                    playOn(other, AS::TurnRight);
                    break;
            }
        }
        return;
    }
}

// Every frame the bar stays empty: the first call, 1.25 s after it emptied,
// wins; one waits at a time, since the later ones would find the win shown
// (and while the panel stops time they would pile up unfired).
void Punching::update() {
    if (!isEmpty(barz.get())) return;
    log().info("working");
    if (!isInvoking("comp")) invoke("comp", kWinDelay);
}

// update schedules this again for as long as the bar stays empty; the exchange clears the flag on
// the first run, so the repeats stop here.
void Punching::comp() {
    if (std::exchange(CompBool, false)) showResult(world(), Result::Won);
}

void PunchEnemy::describe(engine::ClassBuilder<PunchEnemy>& c) {
    c.field("barz", &PunchEnemy::barz)
        .field("patiL", &PunchEnemy::patiL)
        .method("failedz", &PunchEnemy::failedz);
}

void PunchEnemy::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Player")) return;
    show(patiL);
    log().info("Player");
    lowerBar(barz.get(), kEnemyBlow);
    playOn(other, AS::HitFront);
}

void PunchEnemy::update() {
    if (!isEmpty(barz.get())) return;
    log().info("working");
    failedz();
}

void PunchEnemy::failedz() {
    showResult(world(), Result::Lost);
}

void bar::describe(engine::ClassBuilder<bar>& c) {
    c.field("barz", &bar::barz).method("btn", &bar::btn);
}

void bar::update() {
    if (isEmpty(barz.get())) log().info("working");
}

}  // namespace game
