// The configuration document, read by the library's controller through a facade
// that holds it: the lists, offers and their stored keys.
#include <cstdlib>
#include <string>

#include "engine/world/world.hpp"
#include "fuzz_support.hpp"
#include "game/game_components.hpp"
#include "game/services/local_game_configs.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/zada_rudozez2015.hpp"

namespace {

// No fuzzed address may reach the network: without "://" none is a URL.
std::string defused(std::string_view text) {
    std::string out(text);
    for (std::size_t at = out.find("://"); at != std::string::npos; at = out.find("://", at))
        out.replace(at, 3, ":__");
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool registered = (game::registerComponents(), true);
    (void)registered;
    std::string whyNot;
    game::ConfigDocument::parse(fuzz::text(data, size), whyNot);

    engine::World world;
    game::ServiceSettings settings;
    settings.storeLinks.details = "market:__details?id=";
    game::ServiceSettings::use(world, settings);
    world.createObject("gameConfigs")
        ->addComponent<game::LocalGameConfigs>()
        ->xmlparseNSetData(defused(fuzz::text(data, size)));
    auto* controller = world.createObject("ZadaRudozez2015")->addComponent<game::ZadaRudozez2015>();
    world.tick(1.0 / 60);
    controller->setMoreGames();
    controller->onMenuPageAdEvent();
    game::ZadaRudozez2015::downLoadNewGame(world);
    game::ZadaRudozez2015::cliamNow(world);
    auto& s = game::ZadaRudozez2015::statics(world);
    s.IsFreeCashPopupOpened = true;
    controller->OnPopupClicked("yes");
    world.tick(1.0 / 60);
    // The two free-cash lists and the two more-games arrays go in step.
    if (s.FreeCashGames.size() != s.FreeCashCoins.size() ||
        s.allMoregamesImgData.size() != s.allMoregamesLinkData.size())
        std::abort();
    return 0;
}
