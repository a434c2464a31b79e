/*
 * Hands the shell's component classes to the engine's registration in a single call.
 */
#include "game/shell/register_shell.hpp"

#include "engine/core/class_info.hpp"
#include "game/shell/base_panel.hpp"
#include "game/shell/bk_music.hpp"
#include "game/shell/brawn_panel.hpp"
#include "game/shell/button_anime.hpp"
#include "game/shell/coins_text.hpp"
#include "game/shell/game_button.hpp"
#include "game/shell/menu_dialog.hpp"
#include "game/shell/privacy_gate.hpp"
#include "game/shell/progress_panels.hpp"
#include "game/shell/scene_link.hpp"
#include "game/shell/scene_scripts.hpp"
#include "game/shell/video_offer.hpp"

namespace game {

void registerShellComponents() {
    // UIManager takes the key of a panel class from the component registry, so a panel shown or
    // hidden by type, such as StartPanel or LoadPanel, has to be listed here, as does a new
    // component that content names.
    engine::registerComponents<BasePanel, ButtonAnime, GameButton, BKMusic, BarPanel, StartPanel,
                               MenuDialog, VideoOfferDialog, LoadPanel, BrawnPanel, JPrivacyPolicy,
                               StartScene, MenuScene, LoadScene, GameScene, FDScene, FDYScene,
                               DontDestroy, SceneLink, CoinsText>();
}

}  // namespace game
