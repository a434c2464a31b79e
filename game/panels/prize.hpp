#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}

namespace game {

// What a draw pays, as the reward tip shows it: type 2 is brawn, any other
// type coins.
struct Prize {
    static constexpr int Coins = 1;
    static constexpr int Brawn = 2;

    int type = Coins;
    int amount = 0;
};

// The log line of a prize paid: "奖励500金币", "奖励5体力".
std::string rewardLine(const Prize& prize);

// Pays through the wallet, so every view of it follows.
void pay(engine::World& world, const Prize& prize);

// Shows the reward tip with the prize; `collected` runs when the player
// takes it.
void announce(engine::World& world, const Prize& prize, std::function<void()> collected);

}  // namespace game
