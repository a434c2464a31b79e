#include "game/missions/mission_result.hpp"

#include "engine/world/world.hpp"
#include "game/shell/ui_manager.hpp"

namespace game {

namespace {

// Whether the loaded mission has its result; a new scene starts without one.
struct MissionOutcome {
    explicit MissionOutcome(engine::World& world) {
        world.sceneLoaded.connect([this](engine::Scene&) { decided = false; });
    }
    bool decided = false;
};

}  // namespace

bool showResult(engine::World& world, Result result) {
    auto& outcome = world.service<MissionOutcome>();
    if (outcome.decided || world.activeScene().leaving()) return false;
    outcome.decided = true;
    UIManager::Instance(world).ShowPanel(result == Result::Won ? Panels::WinPanel
                                                               : Panels::LostPanel);
    return true;
}

}  // namespace game
