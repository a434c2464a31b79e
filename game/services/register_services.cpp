/*
 * Hands the service component classes to the engine's registry in a single call, which is how
 * content can refer to them by name.
 */
#include "game/services/register_services.hpp"

#include "engine/core/class_info.hpp"
#include "game/services/exit_page_image.hpp"
#include "game/services/game_configs.hpp"
#include "game/services/gs_config.hpp"
#include "game/services/image_loader.hpp"
#include "game/services/language_components.hpp"
#include "game/services/local_game_configs.hpp"
#include "game/services/plus_buttons.hpp"
#include "game/services/push_notificator.hpp"
#include "game/services/share.hpp"
#include "game/services/throw_me_an_exception.hpp"
#include "game/services/web_view_exit.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace game {

void registerServicesComponents() {
    // A component class added to the services needs an entry in this list too; without one,
    // content that names it has no registered class to find through this call.
    engine::registerComponents<ZadaRudozez2015, gameConfigs, LocalGameConfigs, GSConfig,
                               PlusButtonsAPIExample, LanguageImageComponent, LanguageTextComponent,
                               Share, ThrowMeAnException, ImageLoader, ExitPageImage, WebViewExit,
                               PushNotificator>();
}

}  // namespace game
