/*
 * Turns trigger contacts into mission results. Each component compares the tag of what it met,
 * shows any aftermath at once and invokes a finishing method by name a little later, so that the
 * scene can be seen before the panel. The finishing methods end in showResult, where the first
 * result stands; some also keep a flag of their own so that they ask only once.
 */
#include "game/missions/objectives.hpp"

#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/time.hpp"
#include "game/missions/mission_result.hpp"
#include "game/missions/page_actions.hpp"
#include "game/missions/scene_objects.hpp"

namespace game {

void carreached::describe(engine::ClassBuilder<carreached>& c) {
    c.method("LevelComplete", &carreached::LevelComplete);
}

void beachcartrig::describe(engine::ClassBuilder<beachcartrig>& c) {
    c.field("Ragdollz", &beachcartrig::Ragdollz).method("lcz", &beachcartrig::lcz);
}

void ambulancecomp::describe(engine::ClassBuilder<ambulancecomp>& c) {
    c.field("bustrigger", &ambulancecomp::bustrigger).method("comp", &ambulancecomp::comp);
}

void Drugcolcheck::describe(engine::ClassBuilder<Drugcolcheck>& c) {
    c.field("Ragdollz", &Drugcolcheck::Ragdollz).method("LCMP", &Drugcolcheck::LCMP);
}

void carreached::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("BeerBoxDestinationTrigger")) return;
    log().info("Beer Box Delevered");
    invoke("LevelComplete", 2.0);
}

// Several contacts schedule several calls; the exchange clears the flag as it reads it, so only
// the first can get through.
void carreached::LevelComplete() {
    if (std::exchange(CompBool, false)) showResult(world(), Result::Won);
}

void beachcartrig::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("BeachPeople")) return;
    // The person struck vanishes and the ragdoll appears in the same call, so one takes the
    // other's place without a gap.
    other.gameObject().setActive(false);
    show(Ragdollz);
    log().info("BeachPeople");
    invoke("lcz", 1.5);
}

void beachcartrig::lcz() {
    if (std::exchange(CompBool, false)) showResult(world(), Result::Won);
}

// Only the parking place finishes the mission; the other tag just shows an object.
void ambulancecomp::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Ambulanceparking")) {
        log().info("done");
        invoke("comp", 2.8);
    } else if (other.gameObject().compareTag("Bustrig")) {
        log().info("bustrig");
        show(bustrigger);
    }
}

void ambulancecomp::comp() {
    if (std::exchange(CompBool, false)) showResult(world(), Result::Won);
}

void Drugcolcheck::onTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag("Drughitcarcol")) return;
    log().info("drughitcol");
    show(Ragdollz);
    // Far out of the way, so that nothing meets it again.
    transform().setPosition({1000.f, 1000.f, 1000.f});
    invoke("LCMP", 2.5);
}

// Has no flag, so a repeated call relies on showResult to turn it down.
void Drugcolcheck::LCMP() {
    showResult(world(), Result::Won);
}

void enemycheck::describe(engine::ClassBuilder<enemycheck>& c) {
    c.field("Ragdols", &enemycheck::Ragdols)
        .field("i", &enemycheck::i)
        .method("Lcd", &enemycheck::Lcd)
        .method("LFD", &enemycheck::LFD)
        .method("ShowAd", &enemycheck::ShowAd)
        .method("tim", &enemycheck::tim);
}

void enemycheck::onTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Hoodmemtrig")) {
        log().info("failed");
        // Loss and win wait equally long, so the earlier contact decides: a loss touched off at
        // 10.0 s shows at 11.5, and a win touched off at 10.4 comes at 11.9 and changes nothing.
        invoke("LFD", 1.5);
    } else if (other.gameObject().compareTag("HoodCar")) {
        // Counting from 0, only the first car contact brings the count to 1 and goes on; later
        // ones log once and return.
        ++i;
        log().info("comp");
        if (i != 1) return;
        log().info("comp");
        show(Ragdols);
        invoke("Lcd", 1.5);
    }
}

void enemycheck::Lcd() {
    showResult(world(), Result::Won);
}

void enemycheck::LFD() {
    showResult(world(), Result::Lost);
}

void enemycheck::ShowAd() {
    runPageActions(world(), "levelfailpage", 2);
}

// Stops game time, so timed calls still waiting, such as Lcd or LFD, are held until the scale is
// raised again.
void enemycheck::tim() {
    tree().time().setTimeScale(0);
}

}  // namespace game
