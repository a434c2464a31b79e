// A push notification's additional data (JSON), opened by the player: coins and
// an unlocked item.
#include <cstdlib>
#include <string>

#include "engine/world/world.hpp"
#include "fuzz_support.hpp"
#include "game/services/push_notificator.hpp"
#include "game/services/push_service.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::World world;
    world.settings().setInt("CoinsAvalaibleInGame", 7);
    std::optional<game::PushData> payload = game::readPushData(fuzz::text(data, size));
    for (bool isActive : {false, true})
        game::PushNotificator::HandleNotification(world, {"message", payload, isActive});
    // Coins only grow; the items stay ten, each unlocked or not.
    std::string items = world.settings().getString("UnlockedTrainString", "1000000000");
    if (world.settings().getInt("CoinsAvalaibleInGame") < 7 || items.size() != 10 ||
        items.find_first_not_of("01") != std::string::npos)
        std::abort();
    return 0;
}
