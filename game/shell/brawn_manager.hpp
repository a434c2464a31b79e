#pragma once

#include <cstdint>
#include <string>

#include "engine/core/signal.hpp"

namespace engine {
class SettingsStore;
class World;
}  // namespace engine

namespace game {

// The wallet: coins, brawn (one is spent per mission start, and it regrows
// over real time up to a cap), unlocked levels, and the level being played.
// Every value lives in the save store and is flushed right after each write.
// One per game instance, made on first use. Every view of the wallet follows
// `changed`, so whoever pays or grants needs to know none of them.
class BrawnManager {
public:
    explicit BrawnManager(engine::World& world);
    BrawnManager(const BrawnManager&) = delete;
    BrawnManager& operator=(const BrawnManager&) = delete;
    static BrawnManager& Instance(engine::World& world);

    static constexpr int BrawnsMax = 10;
    static constexpr int BrawnsTime = 300;  // seconds of real time per regrown brawn
    static constexpr const char* CoinsPPName = "totalscore_Gun";
    static constexpr const char* levelSaveName = "ForestLevels";

    int Coins();  // read from the store on every access
    void setCoins(int value);
    // Sums stop at the int range's ends: a wallet near the limit does not wrap around.
    void AddCoins(int coinsNum);
    void DelCoins(int coinsNum);

    int Brawns();
    void setBrawns(int value);
    void AddBrawnByTime(int brawnNum);  // up to BrawnsMax
    void AddBrawns(int brawnNum);       // no cap: rewards may go past it

    // The local time of the last grant, as "YYYY-MM-DD HH:MM:SS".
    const std::string& GetBrawnsTime();
    void setBrawnsTime(std::string stamp);

    int Levels();
    void setLevels(int value);
    void NextLevel();  // one more unlocked level, at most 10

    // What a fresh install starts with: full brawn from now, level 1 unlocked.
    void applyFirstStartValues();

    // Seconds since the last grant by the wall clock. A stamp that cannot be
    // read is replaced by now, so a damaged store costs at most one period,
    // and so is one in the future (the device's clock was set back).
    double elapsedSinceGrant();
    // Grants every whole period in `elapsed` and restarts the stamp from now;
    // true when that happened. Otherwise keeps `elapsed` as nextGetBrawnsTime.
    bool regenerate(double elapsed);

    // After coins, brawn or the unlocked levels change.
    engine::Signal<> changed;

    int coins = 0;
    int brawns = -1;  // -1: not read yet
    double nextGetBrawnsTime = 0;
    std::string getBrawnsTime;  // "": not read yet
    int tempLevelId = 1;
    int levels = 1;  // 1: read it again from the store

private:
    void store(const char* key, int value);

    engine::World& world_;
    engine::SettingsStore& settings_;
};

}  // namespace game
