#include "game/game_components.hpp"

#include "engine/core/class_info.hpp"
#include "game/bridge/register_bridge.hpp"
#include "game/missions/register_missions.hpp"
#include "game/panels/game_panel.hpp"
#include "game/panels/level_panel.hpp"
#include "game/panels/main_panel.hpp"
#include "game/panels/pause_panel.hpp"
#include "game/panels/result_panels.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_panel.hpp"
#include "game/shell/button_anime.hpp"
#include "game/shell/game_button.hpp"
#include "game/shell/menu_dialog.hpp"
#include "game/shell/privacy_gate.hpp"
#include "game/shell/progress_panels.hpp"
#include "game/shell/scene_scripts.hpp"
#include "kit/kit_components.hpp"

namespace game {

void registerComponents() {
    kit::registerComponents();
    registerBridgeComponents();
    engine::registerComponents<BasePanel, ButtonAnime, GameButton, BKMusic, BarPanel, StartPanel,
                               MenuDialog, LoadPanel, BrawnPanel, JPrivacyPolicy, StartScene,
                               MenuScene, LoadScene, GameScene, FDScene, FDYScene, DontDestroy>();
    engine::registerComponents<MainPanel, LevelPanel, UnlockPanel, GamePanel, PausePanel, WinPanel,
                               LostPanel>();
    registerMissionComponents();
}

}  // namespace game
