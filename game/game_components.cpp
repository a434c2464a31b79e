/*
 * Gathers the registration of the kit and of the game's six component groups into one call, so a
 * new group needs its own register function called here as well.
 */
#include "game/game_components.hpp"

#include "game/bridge/register_bridge.hpp"
#include "game/classic/register_classic.hpp"
#include "game/missions/register_missions.hpp"
#include "game/panels/register_panels.hpp"
#include "game/services/register_services.hpp"
#include "game/shell/register_shell.hpp"
#include "kit/kit_components.hpp"

namespace game {

void registerComponents() {
    kit::registerComponents();
    registerBridgeComponents();
    registerShellComponents();
    registerMissionComponents();
    registerServicesComponents();
    registerClassicComponents();
    registerPanelComponents();
}

}  // namespace game
