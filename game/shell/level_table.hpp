#pragma once

#include <optional>
#include <string_view>

namespace game {

// The stored number (1 to 10) of the mission to be played.
inline constexpr const char* kLevelClick = "Levelclick";

// The mission scene of a level number, names exactly as the build list has
// them; none outside 1..10.
std::optional<std::string_view> missionSceneName(int level);

}  // namespace game
