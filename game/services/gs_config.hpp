#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class World;
}

namespace game {

// Game services: the sign-in state, the collected-object counters and the
// achievement and leaderboard screens. The screens are the platform's and
// this build has none, so the show, check and save operations do nothing.
class GSConfig : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GSConfig>& c);

    static constexpr std::size_t kCounters = 18;
    static constexpr const char* kCountersKey = "objCollectedCount";

    // The class's static state, one per game instance.
    struct Statics {
        explicit Statics(engine::World& world);
        engine::Handle<GSConfig> obj;
        std::string LeaderBoardID;  // the ids come from the service settings
        std::string ACH_1, ACH_2, ACH_3, ACH_4, ACH_5;
        std::vector<std::string> Ach_all;
        bool isSignG = false;
        std::vector<int> objCollectList = std::vector<int>(kCounters, 0);
    };
    static Statics& statics(engine::World& world);

    static void ShowAchievements(engine::World&) {}
    static void ShowLeaderBoard(engine::World&) {}
    static void ShowSavedGames(engine::World&) {}
    static void CheckAchievments(engine::World&) {}
    static void checkResqueAndBlockersAchievements(engine::World&) {}
    static void SaveMyDataSavedGames(engine::World&) {}

    void awake() override;
    void start() override;

    void authenticationSucceededEvent(std::string_view id);
    void HandleAuthenticationFailedEvent(std::string_view reason);
};

// The stored form of an integer array: decimals joined by ",". An array that
// cannot be read is none.
std::string storedIntArray(const std::vector<int>& values);
std::vector<int> readStoredIntArray(std::string_view text);

}  // namespace game
