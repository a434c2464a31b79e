/*
 * Carries the player out of a mission in two stages. leaveMission settles the brawn, swaps the
 * panels for the loading bar and leaves the scene; arrive runs when the bar ends and loads the
 * target scene, then reports the matching ad point.
 */
#include "game/panels/mission_exit.hpp"

#include "engine/core/scene_tree.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/ad_show.hpp"
#include "game/panels/game_panel.hpp"
#include "game/shell/brawn_manager.hpp"
#include "game/shell/brawn_panel.hpp"
#include "game/shell/progress_panels.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

void arrive(engine::World& w, Exit exit) {
    switch (exit) {
        case Exit::Mission:
            loadScene(w, "LoadScene");
            AdShow::AdInGame(w);
            break;
        case Exit::Reload:
            // The name is read when the bar ends, so the mission must still be the active scene
            // then.
            loadScene(w, treeOf(w).activeScene().name());
            AdShow::AdInGame(w);
            break;
        case Exit::Menu:
            loadScene(w, "Menu");
            AdShow::AdHome(w);
            break;
    }
}

}  // namespace

void leaveMission(BasePanel& from, Exit exit, const std::function<void()>& prepare) {
    engine::World& w = from.world();
    treeOf(w).time().setTimeScale(1.f);
    auto& ui = UIManager::Instance(w);
    if (exit != Exit::Menu) {
        auto& wallet = BrawnManager::Instance(w);
        // Checked before anything is paid or prepared: with 1 brawn the mission starts and 0
        // remain, with 0 the call ends here.
        if (wallet.Brawns() <= 0) {
            ui.ShowPanel<BrawnPanel>();
            return;
        }
        wallet.setBrawns(wallet.Brawns() - 1);
    }
    if (prepare) prepare();
    ui.ShowPanel<LoadPanel>();
    ui.HidePanel(from.className());
    ui.HidePanel<GamePanel>();
    leaveScene(w);
    // The callback keeps the world and not `from`, which is already being hidden by then.
    if (LoadPanel* load = ui.GetPanel<LoadPanel>()) load->GoMain([&w, exit] { arrive(w, exit); });
}

}  // namespace game
