/*
 * Hands the bridge's component classes to the engine's registry in a single call.
 */
#include "game/bridge/register_bridge.hpp"

#include "engine/core/class_info.hpp"
#include "game/bridge/ad_show_btn.hpp"
#include "game/bridge/channel_views.hpp"
#include "game/bridge/client_ide_message.hpp"
#include "game/bridge/j_operate_function.hpp"
#include "game/bridge/jpp_details.hpp"
#include "game/bridge/language_manager.hpp"
#include "game/bridge/native_ad_views.hpp"

namespace game {

// The classes are template arguments, so adding one here also takes an include of the header that
// declares it.
void registerBridgeComponents() {
    engine::registerComponents<ClientIdeMessage, JOperateFunction, LanguageManager, AdaptScreen,
                               AdShowBtn, AdShowIcon, AdShowSideBar, AdShowView, AdShowNotBtnView,
                               JADMask, JPPDetails, ADCanvasInfo, ADCanvasIconInfo>();
}

}  // namespace game
