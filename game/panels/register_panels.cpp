#include "game/panels/register_panels.hpp"

#include "engine/core/class_info.hpp"
#include "game/panels/game_panel.hpp"
#include "game/panels/level_panel.hpp"
#include "game/panels/main_panel.hpp"
#include "game/panels/pause_panel.hpp"
#include "game/panels/result_panels.hpp"

namespace game {

void registerPanelComponents() {
    engine::registerComponents<MainPanel, LevelPanel, UnlockPanel, GamePanel, PausePanel, WinPanel,
                               LostPanel>();
}

}  // namespace game
