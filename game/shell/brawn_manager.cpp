/*
 * Keeps the wallet's values in fields backed by the settings store. The setters for coins, brawn
 * and levels update the field, write and flush, then emit changed, so listeners read the new
 * value. The adding methods go through the getters first, so they work from stored values. For
 * regrowth, elapsedSinceGrant measures the time since the stamp and regenerate turns it into
 * brawn.
 */
#include "game/shell/brawn_manager.hpp"

#include <algorithm>

#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/settings/settings_store.hpp"
#include "engine/time/wall_clock.hpp"
#include "engine/world/world_access.hpp"

namespace game {

namespace {
constexpr const char* kBrawns = "Brawns";
constexpr const char* kBrawnsTime = "BrawnsTime";
constexpr const char* kFirstStart = "FirstForestValue";
}  // namespace

BrawnManager::BrawnManager(engine::World& world) : world_(world), settings_(settingsOf(world)) {}

BrawnManager& BrawnManager::Instance(engine::World& world) {
    return treeOf(world).service<BrawnManager>();
}

void BrawnManager::store(const char* key, int value) {
    settings_.setInt(key, value);
    settings_.flush();
}

int BrawnManager::Coins() {
    coins = settings_.getInt(CoinsPPName, 0);
    return coins;
}

void BrawnManager::setCoins(int value) {
    coins = value;
    store(CoinsPPName, value);
    changed.emit();
}

void BrawnManager::AddCoins(int coinsNum) {
    setCoins(engine::saturatingAdd(Coins(), coinsNum));
}

void BrawnManager::DelCoins(int coinsNum) {
    // Negated in 64 bits, because the negative of the lowest int does not fit an int. There is no
    // floor at zero: 5 coins less 8 stores -3, so callers check the price first.
    setCoins(engine::saturatingAdd(Coins(), -std::int64_t{coinsNum}));
}

// Read from the store once; later calls return the cached value, so changes must go through
// setBrawns.
int BrawnManager::Brawns() {
    if (brawns == -1) brawns = settings_.getInt(kBrawns, 0);
    return brawns;
}

void BrawnManager::setBrawns(int value) {
    brawns = value;
    store(kBrawns, value);
    changed.emit();
}

// 8 brawn plus 5 is stored as 10, not 13.
void BrawnManager::AddBrawnByTime(int brawnNum) {
    const int sum = engine::saturatingAdd(Brawns(), brawnNum);
    setBrawns(sum > BrawnsMax ? BrawnsMax : sum);
}

void BrawnManager::AddBrawns(int brawnNum) {
    setBrawns(engine::saturatingAdd(Brawns(), brawnNum));
}

const std::string& BrawnManager::GetBrawnsTime() {
    if (getBrawnsTime.empty()) getBrawnsTime = settings_.getString(kBrawnsTime, "");
    return getBrawnsTime;
}

// Does not emit changed: a new stamp alone notifies nobody.
void BrawnManager::setBrawnsTime(std::string stamp) {
    getBrawnsTime = std::move(stamp);
    settings_.setString(kBrawnsTime, getBrawnsTime);
    settings_.flush();
}

int BrawnManager::Levels() {
    // With 4 stored, the first call reads 4 and later calls keep it. Nothing stored reads as 0.
    if (levels == 1) levels = settings_.getInt(levelSaveName, 0);
    return levels;
}

void BrawnManager::setLevels(int value) {
    levels = value;
    store(levelSaveName, value);
    changed.emit();
}

void BrawnManager::NextLevel() {
    // Level 9 still moves to 10, and at 10 the call does nothing.
    if (Levels() <= 9) setLevels(Levels() + 1);
}

// One flush for all four, so a first start is stored whole or not at all.
void BrawnManager::applyFirstStartValues() {
    brawns = BrawnsMax;
    getBrawnsTime = clockOf(world_).now().format();
    levels = 1;
    settings_.setInt(kBrawns, brawns);
    settings_.setString(kBrawnsTime, getBrawnsTime);
    settings_.setInt(levelSaveName, levels);
    store(kFirstStart, 1);
    changed.emit();
}

double BrawnManager::elapsedSinceGrant() {
    auto stamp = engine::LocalDateTime::parse(GetBrawnsTime());
    if (!stamp) {
        treeOf(world_).log().warning("unreadable brawn time \"" + GetBrawnsTime() +
                                     "\": restarted");
        setBrawnsTime(clockOf(world_).now().format());
        return 0;
    }
    double elapsed =
        clockOf(world_).nowSecondsExact() - static_cast<double>(stamp->secondsSinceEpoch());
    if (elapsed >= 0) return elapsed;
    // The device's clock went back past the last grant: regrowth counts from now.
    setBrawnsTime(clockOf(world_).now().format());
    return 0;
}

bool BrawnManager::regenerate(double elapsed) {
    if (elapsed <= BrawnsTime) {
        nextGetBrawnsTime = elapsed;
        return false;
    }
    // More periods than fill the counter grant no more; a clock years ahead must not overflow.
    AddBrawnByTime(static_cast<int>(std::min(elapsed / BrawnsTime, double{BrawnsMax})));
    // Runs after the grant, so listeners to changed still see the old stamp.
    setBrawnsTime(clockOf(world_).now().format());
    return true;
}

}  // namespace game
