/*
 * Connects a mission's on-screen controls to the game. Input handlers write into the world's
 * shared control slots, and update() runs the vehicle cool-down, refreshes the controls shown and
 * turns the clock's failure flag into the lost result. The remaining handlers open and close
 * panels, freeze or restart game time, and leave the mission. Handlers that count the level as
 * done call advanceUnlock() before loading the next scene, because the level selection reads the
 * stored count when it starts.
 */
#include "game/missions/game_control.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/time.hpp"
#include "engine/web/url.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/forward.hpp"
#include "game/missions/game_state.hpp"
#include "game/missions/mission_result.hpp"
#include "game/missions/page_actions.hpp"
#include "game/missions/scene_objects.hpp"
#include "game/missions/text_args.hpp"
#include "game/missions/timer.hpp"
#include "game/shell/level_table.hpp"
#include "kit/traffic/traffic_controller.hpp"

namespace game {

namespace {

// Gives the shortest decimal text that reads back as the same float, such as "0.5" for 0.5.
// to_chars writes no terminating zero, so the string is built from the range up to end; a failed
// conversion gives an empty string.
std::string shortest(float value) {
    char text[32];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string();
}

}  // namespace

void GameControl::describe(engine::ClassBuilder<GameControl>& c) {
    c.base<kit::MissionControls>()
        .field("Timertext", &GameControl::Timertext)
        .field("btnclc", &GameControl::btnclc)
        .field("Bigmap1", &GameControl::Bigmap1)
        .field("minimap", &GameControl::minimap)
        .field("pausebtn", &GameControl::pausebtn)
        .field("Playercont", &GameControl::Playercont)
        .field("tchmtr", &GameControl::tchmtr)
        .field("taskpp", &GameControl::taskpp)
        .field("Exitpanel", &GameControl::Exitpanel)
        .field("veh", &GameControl::veh)
        .field("CollecteboxPannels", &GameControl::CollecteboxPannels)
        .field("levelfailed", &GameControl::levelfailed)
        .field("vehicleCamera", &GameControl::vehicleCamera)
        .field("drivingTimer", &GameControl::drivingTimer)
        .field("storeSite", &GameControl::storeSite)
        .field("packageId", &GameControl::packageId)
        .field("publisherName", &GameControl::publisherName)
        .call("VehicleAccelForward", floatArgument(&GameControl::VehicleAccelForward))
        .call("VehicleAccelBack", floatArgument(&GameControl::VehicleAccelBack))
        .call("VehicleSteer", floatArgument(&GameControl::VehicleSteer))
        .call("VehicleHandBrake", boolArgument(&GameControl::VehicleHandBrake))
        .call("VehicleShift", boolArgument(&GameControl::VehicleShift))
        .method("GetInVehicle", &GameControl::GetInVehicle)
        .method("GetOutVehicle", &GameControl::GetOutVehicle)
        .method("Jumping", &GameControl::Jumping)
        .method("CameraSwitch", &GameControl::CameraSwitch)
        .method("Pause", &GameControl::Pause)
        .method("pauseclose", &GameControl::pauseclose)
        .method("No", &GameControl::No)
        .method("Yes", &GameControl::Yes)
        .method("TaskOk", &GameControl::TaskOk)
        .method("BoxColletedOkay", &GameControl::BoxColletedOkay)
        .method("NextBt", &GameControl::NextBt)
        .method("BeerBoxNext", &GameControl::BeerBoxNext)
        .method("Menu", &GameControl::Menu)
        .method("retry", &GameControl::retry)
        .method("LevelFail", &GameControl::LevelFail)
        .method("ShowAd", &GameControl::ShowAd)
        .method("Rate", &GameControl::Rate)
        .method("Mg", &GameControl::Mg)
        .method("LCShare", &GameControl::LCShare)
        .method("timezzzz", &GameControl::timezzzz);
}

kit::ControlSlots& GameControl::slots(engine::World& world) {
    return kit::ControlSlots::of(world);
}

// The slot holds the manager under a more general type, so the cast gives null when the slot is
// empty or holds another kind of manager. Callers have to check for that.
GameControl* GameControl::manager(engine::World& world) {
    return dynamic_cast<GameControl*>(slots(world).manager.get());
}

void GameControl::awake() {
    kit::ControlSlots& s = slots(world());
    s.manager = this;
    // The slots belong to the world and not to this scene, so a mission left at the wheel would
    // otherwise start the next one as driving.
    s.driving = false;
    // A preferred mode, once set, overrides the mode this component came with.
    if (s.preferredMode) controlMode = *s.preferredMode;
    // A failure the last mission's clock raised as it was left is not this one's.
    Timer::levelfailedz(world()) = false;
}

void GameControl::start() {
    // The buttons are hidden only when the page actions report true.
    if (runPageActions(world(), "ingamepage", 1))
        forward(world(), Called::PlusButtonsAPIExample, "HideButtons");
    // A traffic controller in the scene replaces the camera assigned through the field; without
    // one that field stands.
    if (auto* traffic = tree().findObjectOfType<kit::TrafficController>())
        vehicleCamera = traffic->vehicleCamera;
}

void GameControl::update() {
    // Clamped at 0, because getting in and out are refused while the value is above it.
    drivingTimer = std::max(0.f, drivingTimer - float(tree().time().deltaTime()));
    // Only the controls that apply: on foot or at the wheel, touch or keyboard.
    if (kit::HudState now = kit::HudState::of(world()); now != hudState_) {
        // Remembering the state limits showFor() to real changes instead of every frame.
        hudState_ = now;
        kit::HudControl::showFor(world(), now);
    }
    // The clock raises the flag once; this is where it is consumed.
    if (bool& failed = Timer::levelfailedz(world()); failed) {
        // failed refers to the shared flag itself, so this write lowers it. One raise therefore
        // leads to one LevelFail() and not to one in each following frame.
        failed = false;
        if (levelfailed) log().info(levelfailed->name());
        LevelFail();
    }
}

// ---- vehicle and character input ---------------------------------------------

void GameControl::VehicleAccelForward(float amount) {
    slots(world()).accelFwd = amount;
    log().info(shortest(amount));
}

void GameControl::VehicleAccelBack(float amount) {
    // Forward and backward amounts have separate slots, so setting one leaves the other as it was.
    slots(world()).accelBack = amount;
}

void GameControl::VehicleSteer(float amount) {
    slots(world()).steerAmount = amount;
}

void GameControl::VehicleHandBrake(bool HBrakeing) {
    slots(world()).brake = HBrakeing;
}

void GameControl::VehicleShift(bool Shifting) {
    slots(world()).shift = Shifting;
}

void GameControl::GetInVehicle() {
    // Getting in and getting out share one timer, so a second press straight after the first
    // cannot undo it until kDrivingCoolDown has run out.
    if (drivingTimer > 0) return;
    slots(world()).driving = true;
    drivingTimer = kDrivingCoolDown;
}

void GameControl::GetOutVehicle() {
    if (drivingTimer > 0) return;
    slots(world()).driving = false;
    drivingTimer = kDrivingCoolDown;
}

void GameControl::Jumping() {
    slots(world()).jump = true;
}

// Steps through the views and wraps round: with two extra views the index goes 0, 1, 2 and back to
// 0.
void GameControl::CameraSwitch() {
    kit::VehicleCamera* camera = vehicleCamera.get();
    if (!camera) return;
    // 0 is the chase view, 1..N the extra views.
    if (++camera->index > int(camera->views.size())) camera->index = 0;
}

// ---- in-scene controls and leaving the mission --------------------------------

void GameControl::Pause() {
    show(Bigmap1);
    // Only controls that are active now are noted, so one that was already hidden stays hidden
    // after closing. Calling Pause() again with the map open adds nothing, since the noted
    // controls are inactive by then.
    for (auto* control : {&minimap, &pausebtn, &Playercont, &veh, &tchmtr})
        if (*control && (*control)->activeSelf()) {
            hiddenByMap_.push_back(*control);
            hide(*control);
        }
    setTimeScale(0);
}

// Closing the map brings back what opening it hid, and only that: the player
// finds the controls as they were, the on-foot pad included.
void GameControl::pauseclose() {
    hide(Bigmap1);
    for (const auto& control : hiddenByMap_) show(control);
    // Emptied so that the next opening starts a new list and does not bring back controls from
    // this one.
    hiddenByMap_.clear();
    setTimeScale(1);
}

void GameControl::No() {
    click();
    hide(Exitpanel);
    show(minimap);
    show(pausebtn);
    show(Playercont);
    show(veh);
    show(tchmtr);
    setTimeScale(1);
}

// Leaves without advanceUnlock(), so a mission given up through this button opens no new level.
void GameControl::Yes() {
    setTimeScale(1);
    loadScene(world(), "LevelSelection");
}

void GameControl::TaskOk() {
    click();
    show(minimap);
    hide(taskpp);
}

void GameControl::BoxColletedOkay() {
    log().info("BoxColletedOkay");
    hide(CollecteboxPannels);
}

void GameControl::NextBt() {
    click();
    // Must come before the level selection starts, since its start() lowers the covers from this
    // count.
    advanceUnlock();
    log().info("NextLevel");
    loadScene(world(), "LevelSelection");
    setTimeScale(1);
}

void GameControl::BeerBoxNext() {
    click();
    setTimeScale(1);
    log().info("1st Level NextLevel");
    advanceUnlock();
    loadScene(world(), "LevelSelection");
}

// Credits the level just as NextBt() does, but leads to the menu scene.
void GameControl::Menu() {
    setTimeScale(1);
    advanceUnlock();
    log().info("Menu");
    loadScene(world(), "Menu");
}

void GameControl::retry() {
    click();
    // Lowered so that a failure still pending cannot end the new attempt.
    Timer::levelfailedz(world()) = false;
    setTimeScale(1);
    log().info("retry");
    // Loads the active scene again by its index. The stored level number is left alone, so a win
    // on the new attempt is still credited to the same level.
    loadScene(world(), tree().activeScene().buildIndex());
}

void GameControl::LevelFail() {
    showResult(world(), Result::Lost);
}

void GameControl::ShowAd() {
    runPageActions(world(), "levelfailpage", 2);
}

void GameControl::Rate() {
    click();
    log().info("Rate");
    // storeSite goes in unchanged and has to bring its own scheme and host, while the package id
    // is encoded because it is a query value.
    hostOf(world()).openURL(
        storeSite + "/store/apps/details?id=" + engine::percentEncoded(packageId) + "&hl=en");
}

void GameControl::Mg() {
    click();
    log().info("Moregames");
    // The market scheme is answered by the store app on Android. Encoding keeps a publisher name
    // with spaces or an ampersand within the one search value.
    hostOf(world()).openURL("market://search?q=pub:" + engine::percentEncoded(publisherName));
}

void GameControl::LCShare() {
    click();
    log().info("LcShare");
}

// Freezes game time and nothing else; pauseclose(), No() and the handlers that leave or restart
// the mission set the scale back to 1.
void GameControl::timezzzz() {
    setTimeScale(0);
}

void GameControl::click() {
    if (btnclc) btnclc->play();
}

// Raises the unlock count only when the level played is the newest one open. With 4 unlocked,
// finishing level 4 stores 5, while replaying level 2 changes nothing. A second call for the same
// win is harmless, because 4 no longer equals 5. When neither value is stored, both read as 0 and
// the count becomes 1.
void GameControl::advanceUnlock() {
    engine::SettingsStore& store = settingsOf(world());
    int unlocked = store.getInt(MissionKeys::LevelUnlock, 0);
    if (store.getInt(kLevelClick, 0) != unlocked) return;
    store.setInt(MissionKeys::LevelUnlock, unlocked + 1);
    // Flushed at once, so the progress does not depend on a later write.
    store.flush();
    log().info("done " + std::to_string(unlocked + 1));
}

void GameControl::setTimeScale(float scale) {
    tree().time().setTimeScale(scale);
}

}  // namespace game
