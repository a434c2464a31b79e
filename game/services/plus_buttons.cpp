/*
 * Keeps the data of one +1 button that links to the game's store page; the code here changes that
 * record and draws nothing. awake reads the page address that CreatePlusButtons completes with the
 * package id. Until the button is created, moving it or returning to the app has no effect. The
 * hidden flag lives in the scene tree beside the live instance, apart from the button's own
 * visible field.
 */
#include "game/services/plus_buttons.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/web/url.hpp"
#include "engine/world/world_access.hpp"
#include "game/missions/text_args.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/service_settings.hpp"

namespace game {

namespace {

// isHidden starts as true, so returning to the app refreshes nothing until ShoweButtons has been
// called.
struct PlusButtonsState {
    engine::Handle<PlusButtonsAPIExample> mee;
    bool isHidden = true;
};

}  // namespace

void PlusButtonsAPIExample::describe(engine::ClassBuilder<PlusButtonsAPIExample>& c) {
    using P = PlusButtonsAPIExample;
    c.method("CreatePlusButtons", &P::CreatePlusButtons)
        .method("HideButtons", &P::HideButtons)
        .method("ShoweButtons", &P::ShoweButtons)
        .call("OnApplicationPause", boolArgument(&P::OnApplicationPause));
}

PlusButtonsAPIExample* PlusButtonsAPIExample::mee(engine::World& world) {
    return treeOf(world).service<PlusButtonsState>().mee.get();
}

bool& PlusButtonsAPIExample::isHidden(engine::World& world) {
    return treeOf(world).service<PlusButtonsState>().isHidden;
}

void PlusButtonsAPIExample::awake() {
    PlusUrl = ServiceSettings::of(world()).storeLinks.webDetails;
}

void PlusButtonsAPIExample::start() {
    tree().service<PlusButtonsState>().mee = this;
}

void PlusButtonsAPIExample::CreatePlusButtons() {
    // A second call keeps the existing button with its place and its refresh count.
    if (button) return;
    // The package id is read at this moment, so it has to be set before; a later change does not
    // reach the url.
    std::string url = PlusUrl + engine::percentEncoded(gameConfigs::statics(world()).gamePackageID);
    log().warning("Gplus URL :: " + url);
    button = PlusButton{.url = url};
    button->gravity = PlusButton::Gravity::MiddleRight;
    button->position = {2, 5};
}

void PlusButtonsAPIExample::HideButtons() {
    // The flag is set before the button is looked at, so the wish is remembered even when there is
    // no button yet.
    isHidden(world()) = true;
    if (button) button->visible = false;
}

void PlusButtonsAPIExample::ShoweButtons() {
    isHidden(world()) = false;
    if (!button) return;
    log().info("G+ ShoweButtons");
    button->visible = true;
}

void PlusButtonsAPIExample::ChangePosPostButton(int x, int y) {
    if (button) button->position = {x, y};
}

void PlusButtonsAPIExample::OnApplicationPause(bool paused) {
    // Only a return to the foreground counts, and only with a button that is meant to be seen.
    if (paused || !button || isHidden(world())) return;
    ++button->refreshes;
    log().info("+1 buttons refreshed");
}

}  // namespace game
