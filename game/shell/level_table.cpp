/*
 * Maps mission numbers to scene names through a fixed table.
 */
#include "game/shell/level_table.hpp"

#include <array>

namespace game {

std::optional<std::string_view> missionSceneName(int level) {
    static constexpr std::array<std::string_view, 10> kScenes = {
        "Level1",
        "Level HoodMem2",
        "Level SchoolBus Driving3",
        "Level2drugdriver7",
        "Level3barehands8",
        "Level2Ambulancedriving5",
        "Level5Gangster9",
        "Level HoodMemnewtest",
        "Level Shooting new 6",
        "Level6killingatbeach10",
    };
    if (level < 1 || level > static_cast<int>(kScenes.size())) return std::nullopt;
    // Position alone decides, not the digits inside a name: level 4 reads index 3,
    // "Level2drugdriver7". Levels 0 and 11 were turned away above.
    return kScenes[level - 1];
}

}  // namespace game
