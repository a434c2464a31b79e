/*
 * Handles the host's answers about game-services sign-in, saved games, sharing and rating. A
 * result worth remembering is written to the settings store and flushed at once, so it does not
 * depend on a later flush; the signed-in state is also mirrored in the shared static state and on
 * the menu button.
 */
#include <string>

#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/forward.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

namespace {

// The menu whose "SignIn" button shows the sign-in state.
constexpr std::string_view kSignInScene = "MenuScene";

}  // namespace

// Only when the message arrives: a menu loaded later shows its own default.
void ZadaRudozez2015::setSignInSprite(std::size_t index) {
    if (tree().activeScene().name() != kSignInScene) return;
    engine::GameObject* button = tree().find("SignIn");
    engine::Image* image = button ? button->getComponent<engine::Image>() : nullptr;
    // The sprite list is a content field and may be shorter than expected; the button then keeps
    // its picture.
    if (image && index < _GPGSSpr.size()) image->sprite = _GPGSSpr[index];
}

void ZadaRudozez2015::authenticationSucceededEvent(std::string_view id) {
    log().info("signed in to game services");
    settingsOf(world()).setString(PGS_KEY, id);
    settingsOf(world()).flush();
    // State and button are updated before the forward, so the menu's handler already finds the
    // player signed in.
    state().CSignIn = true;
    setSignInSprite(1);
    // The classic menu opens what the remote flags ask for after a sign-in.
    forward(world(), Called::Menu, "HandleauthenticationSucceededEvent", id);
}

void ZadaRudozez2015::userSignedOutEvent() {
    log().info("signed out of game services");
    // Signing out removes the key instead of blanking it, so a test for its presence also reads as
    // signed out.
    settingsOf(world()).remove(PGS_KEY);
    settingsOf(world()).flush();
    state().CSignIn = false;
    setSignInSprite(0);
}

// Drops the pending wishes to open achievements or leaderboards, so they do not linger until some
// later sign-in. The stored id and CSignIn stay as they were.
void ZadaRudozez2015::HandleauthenticationFailedEvent(std::string_view reason) {
    log().info("game services sign-in failed: " + std::string(reason));
    state().ShowAchievementsOnSignIn = false;
    state().ShowLeaderBoardsOnSignIn = false;
}

void ZadaRudozez2015::loadSnapshotFailedEvent(std::string_view error) {
    log().info("saved game not loaded: " + std::string(error));
}

void ZadaRudozez2015::saveSnapshotSucceededEvent() {
    log().info("game saved");
}

void ZadaRudozez2015::saveSnapshotFailedEvent(std::string_view error) {
    log().info("saved game not saved: " + std::string(error));
}

void ZadaRudozez2015::finishedSharingEvent(std::string_view error) {
    // An empty error text means the share went through.
    if (!error.empty()) return;
    settingsOf(world()).setInt("gplussharedone", 1);
    settingsOf(world()).flush();
}

void ZadaRudozez2015::OnRateClicked(std::string_view answer) {
    if (answer != "yes") return;
    settingsOf(world()).setString("rated", "true");
    settingsOf(world()).flush();
}

}  // namespace game
