#pragma once

#include "kit/controls/control_slots.hpp"

namespace game {

// Key names of game-wide stored values. Only these three of the record are
// used by the game.
struct GlobalVariables {
    static constexpr const char* sTotalCoinsAvaliable = "CoinsAvalaibleInGame";
    static constexpr const char* sTrainsUnlockedString = "UnlockedTrainString";
    static constexpr const char* sTotalUnlockedLevels = "UnloackedLevelsCount";
    // Character i is "1" when item i is unlocked.
    static constexpr const char* kTrainsUnlockedDefault = "1000000000";
};

// Key names seeded once by the configuration start-up; nothing reads them.
struct GameEnums {
    static constexpr const char* Distance = "Distanceata";
    static constexpr const char* Coins = "CoinsEarned";
    static constexpr const char* Keys = "Keys";
    static constexpr const char* missionsUnlocked = "missionsUnlocked";
};

// Keys the missions themselves write and read, with what an absent key reads as.
namespace MissionKeys {
inline constexpr const char* LevelUnlock = "LevelUnlock";      // absent: 0
inline constexpr const char* ActivateEnemy = "ActivateEnemy";  // absent: 0; 1 wakes the enemy
inline constexpr const char* CanTutorial = "CanTutorial";      // absent: 0
inline constexpr const char* GunNumber = "GunNumber";          // absent: 1; guns 1, 2 and 3
inline constexpr int GunNumberDefault = 1;
}  // namespace MissionKeys

using ControlMode = kit::ControlMode;

enum class CamTask { Rotate = 0, Shoot = 1 };

}  // namespace game
