// A promo message from the host: the verdict and the developers' codes, on the
// store.
#include <cstdlib>

#include "engine/world/world.hpp"
#include "fuzz_support.hpp"
#include "game/game_components.hpp"
#include "game/services/service_settings.hpp"
#include "game/services/zada_rudozez2015.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool registered = (game::registerComponents(), true);
    (void)registered;
    engine::World world;
    game::ServiceSettings settings;
    settings.promoCodes = {"CITYLV35", "CITYTESTERS", "CITYLV15", "CITYCOINS1000", "LEVEL1_"};
    game::ServiceSettings::use(world, settings);
    world.settings().setInt("CoinsAvalaibleInGame", 7);
    auto* controller = world.createObject("ZadaRudozez2015")->addComponent<game::ZadaRudozez2015>();
    world.tick(1.0 / 60);
    controller->onPromoCode(fuzz::text(data, size));
    controller->onPromoCode(fuzz::text(data, size));
    // Coins only grow, and a level count is never negative.
    if (world.settings().getInt("CoinsAvalaibleInGame") < 7 ||
        world.settings().getInt("UnloackedLevelsCount") < 0)
        std::abort();
    return 0;
}
