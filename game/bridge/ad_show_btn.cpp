/*
 * Passes a panel's button calls on to AdShow, and reports a win from onEnable on one specially
 * named object. The two digits in a show_ name are the last two of the code sent, so show_05 ends
 * as "105".
 */
#include "game/bridge/ad_show_btn.hpp"

#include "engine/core/game_object.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"

namespace game {

void AdShowBtn::describe(engine::ClassBuilder<AdShowBtn>& c) {
    c.method("show_01", &AdShowBtn::show_01)
        .method("show_05", &AdShowBtn::show_05)
        .method("show_06", &AdShowBtn::show_06)
        .method("show_08", &AdShowBtn::show_08)
        .method("show_09", &AdShowBtn::show_09)
        .method("showPause", &AdShowBtn::showPause);
}

void AdShowBtn::onEnable() {
    // The object's name alone decides, so renaming the panel without changing the constant stops
    // the report.
    if (gameObject().name() != kLevelUnlockedPanel) return;
    ClientIdeSystem::Control(world(), ClientIde::ReqOperate, 3);
    AdShow::AdWin(world());
}

void AdShowBtn::show_01() {
    AdShow::AdCom(world());
}

void AdShowBtn::show_05() {
    AdShow::AdLevelChoose(world());
}

void AdShowBtn::show_06() {
    AdShow::AdHome(world());
}

void AdShowBtn::show_08() {
    AdShow::AdInGame(world());
}

void AdShowBtn::show_09() {
    AdShow::AdInGamePause(world());
}

// Code "101" goes out twice: plain through AdCom, then again with Test::Yes.
void AdShowBtn::showPause() {
    AdShow::AdCom(world());
    ClientIdeSystem::Control(world(), ClientIde::Native, "101", Test::Yes);
}

}  // namespace game
