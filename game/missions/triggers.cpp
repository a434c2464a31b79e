/*
 * Runs a mission's story from the zones its object enters: onTriggerEnter picks a step by the
 * other object's tag and queues the matching method by name, so those names must stay registered
 * in describe. The steps mostly show and hide scene objects. The gangster meeting is the longest
 * one, a chain of four timed calls that ends with a button, and OkBtn brings the play view back.
 * Reaching the box's destination leads to LevelComplete, which CompBool lets through once.
 */
#include "game/missions/triggers.hpp"

#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/fader.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/mission_result.hpp"
#include "game/missions/page_actions.hpp"
#include "game/missions/scene_objects.hpp"
#include "game/missions/typed_text.hpp"

namespace game {

void Triggers::describe(engine::ClassBuilder<Triggers>& c) {
    c.field("CollectedBoxPannel", &Triggers::CollectedBoxPannel)
        .field("beercasedest", &Triggers::beercasedest)
        .field("Playercontro", &Triggers::Playercontro)
        .field("beerbox", &Triggers::beerbox)
        .field("PoliceDest", &Triggers::PoliceDest)
        .field("Handletrig", &Triggers::Handletrig)
        .field("fadecam", &Triggers::fadecam)
        .field("gangsterdest", &Triggers::gangsterdest)
        .field("gangsterobj", &Triggers::gangsterobj)
        .field("okbtngngstr", &Triggers::okbtngngstr)
        .field("minimap", &Triggers::minimap)
        .field("gangstertext", &Triggers::gangstertext)
        .field("gangster", &Triggers::gangster)
        .method("beerboxcol", &Triggers::beerboxcol)
        .method("LevelComplete", &Triggers::LevelComplete)
        .method("timeq", &Triggers::timeq)
        .method("PoliceReached", &Triggers::PoliceReached)
        .method("fadein", &Triggers::fadein)
        .method("coro", &Triggers::coro)
        .method("gngstroff", &Triggers::gngstroff)
        .method("fadeout", &Triggers::fadeout)
        .method("OkBtn", &Triggers::OkBtn)
        .method("texT", &Triggers::texT)
        .method("ShowAd", &Triggers::ShowAd)
        .method("adz", &Triggers::adz);
}

void Triggers::awake() {
    // The result is dropped: without a live facade the scene simply goes on.
    runPageActions(world(), "ingamepage", 1);
}

void Triggers::start() {
    CompBool = true;
    // The scene draws the speech in the label; it is typed in again later.
    if (gangstertext) gangster = std::exchange(gangstertext->text, "");
}

void Triggers::onTriggerEnter(engine::Collider& other) {
    const engine::GameObject& entering = other.gameObject();
    // Checked by name and apart from the tag chain below, so one object can set the enemy setting
    // and also start a tagged step.
    if (entering.name() == "tolvek") {
        log().info("tolvek");
        settingsOf(world()).setInt(MissionKeys::ActivateEnemy, 1);
    }
    if (entering.compareTag("BeerBoxTrigger")) {
        log().info("Beer Box Collected");
        invoke("beerboxcol", 1.0);
    } else if (entering.compareTag("BeerBoxDestinationTrigger")) {
        log().info("Beer Box Delevered");
        invoke("LevelComplete", 1.2);
    } else if (entering.compareTag("Police destination")) {
        log().info("Police destination");
        invoke("PoliceReached", 1.2);
    } else if (entering.compareTag("Gangstertrig")) {
        log().info("Gangstertrig");
        show(fadecam);
        show(gangsterdest);
        // Delays all count from the contact, not from each other: fade at 0.75 s, typing at 1.5 s,
        // the gangster gone at 4 s and the OK button at 5 s.
        invoke("fadein", 0.75);
        invoke("coro", 1.5);
        invoke("gngstroff", 4.0);
        invoke("fadeout", 5.0);
    }
}

// The box panel is a message, not a pause: the on-foot controls stay, so the
// player walks on with the box.
void Triggers::beerboxcol() {
    show(CollectedBoxPannel);
    show(beercasedest);
    hide(beerbox);
}

void Triggers::LevelComplete() {
    // CompBool is cleared even if showResult returns false, so there is no second try. Game time
    // is stopped 1.6 s later, and only if the result was shown.
    if (std::exchange(CompBool, false) && showResult(world(), Result::Won)) invoke("timeq", 1.6);
}

void Triggers::timeq() {
    tree().time().setTimeScale(0);
}

void Triggers::PoliceReached() {
    show(PoliceDest);
    show(Handletrig);
}

void Triggers::fadein() {
    // The opposite call, FadeIn(true), comes from OkBtn; a scene without a fader skips both.
    if (fader* screen = fader::instance(world())) screen->FadeIn(false);
}

void Triggers::coro() {
    // Relies on start having moved the speech from the label into gangster.
    startRoutine(Boss2TypeText());
}

engine::Routine Triggers::Boss2TypeText() {
    return typeText(gangstertext, gangster, 0.003);
}

void Triggers::gngstroff() {
    hide(gangsterobj);
}

void Triggers::fadeout() {
    // Does no fading itself: it offers the button, and the screen waits for OkBtn.
    show(okbtngngstr);
}

// Ends the gangster meeting: undoes fadein, and hides the button and the fadecam that the zone had
// shown.
void Triggers::OkBtn() {
    show(minimap);
    if (fader* screen = fader::instance(world())) screen->FadeIn(true);
    hide(okbtngngstr);
    hide(fadecam);
}

void Triggers::texT() {
    // Hides the label's whole object, not just its text.
    if (gangstertext) gangstertext->gameObject().setActive(false);
}

void Triggers::ShowAd() {
    runPageActions(world(), "levelfailpage", 2);
    log().info("ad");
}

}  // namespace game
