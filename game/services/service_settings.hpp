#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}

namespace game {

// What the services need that differs per build and per maker: the report
// endpoints, the developer promo codes, the push registration, the store links
// and the game-services ids. Their defaults are one settings file of the
// content, which a test or a host replaces; nothing of it is built into code.
struct ServiceSettings {
    // The text asset holding the settings, as JSON.
    static constexpr std::string_view kAsset = "Services/ServiceSettings";

    std::string downloadTracking;  // scheme and host of the install-referrer reports
    std::string emailCollection;   // scheme and host of the e-mail reports
    struct PromoCodes {
        std::string levelCodeA, tester, levelCodeB, coins, levelPrefix;
    } promoCodes;
    struct Push {
        std::string appId, senderNumber;
    } push;
    struct StoreLinks {
        std::string details;     // a game's page in the store app, the package id follows
        std::string webDetails;  // the same page on the store's web site
    } storeLinks;
    struct GameServices {
        std::string leaderboard;
        std::array<std::string, 5> achievements;
    } gameServices;

    // The world's settings: those given with use(), else the content's file
    // read on first use (empty values, which turn their features off, when the
    // content has none or it cannot be read).
    static const ServiceSettings& of(engine::World& world);
    static void use(engine::World& world, ServiceSettings settings);
};

// Reads a settings file. Every problem is added to `errors` as "<where>: <what>";
// the values read so far are kept.
ServiceSettings readServiceSettings(std::string_view json, std::vector<std::string>& errors);

}  // namespace game
