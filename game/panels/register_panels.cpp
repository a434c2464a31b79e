/*
 * Registers the component classes of the panels, their items and the bag rain with the engine in a
 * single call.
 */
#include "game/panels/register_panels.hpp"

#include "engine/core/class_info.hpp"
#include "game/panels/fd_panel.hpp"
#include "game/panels/fdy_panel.hpp"
#include "game/panels/game_panel.hpp"
#include "game/panels/get_coins_panel.hpp"
#include "game/panels/gift_panel.hpp"
#include "game/panels/gird_panel.hpp"
#include "game/panels/level_panel.hpp"
#include "game/panels/main_panel.hpp"
#include "game/panels/pause_panel.hpp"
#include "game/panels/rain_anime.hpp"
#include "game/panels/result_panels.hpp"
#include "game/panels/setting_panel.hpp"
#include "game/panels/shop_panel.hpp"
#include "game/panels/sign_panel.hpp"
#include "game/panels/tips_panel.hpp"
#include "game/panels/turn_panel.hpp"

namespace game {

// Must run before content that refers to these classes by name is loaded. A new component class
// needs its header included above and its name added to this list; parts such as RainAnime are
// listed separately because they are components of their own, not members of a panel.
void registerPanelComponents() {
    engine::registerComponents<MainPanel, LevelPanel, UnlockPanel, GamePanel, PausePanel, WinPanel,
                               LostPanel, TipsPanel, ShopPanel, SkinItem, TurnPanel_New,
                               SummaGiftPanel, GetCoinsPanel, GirdPanel, GirdItem, GirdImg,
                               SignPanel, SettingPanel, ConfirmDialog, ExitPanel, LogoutPanel,
                               FDPanel, FDYPanel, RainAnime>();
}

}  // namespace game
