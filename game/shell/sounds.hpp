#pragma once

namespace game {

// The interface sounds, by resource path.
inline constexpr const char* kButtonSound = "Sounds/Button";
inline constexpr const char* kWinSound = "Sounds/Win";
inline constexpr const char* kLostSound = "Sounds/Lost";
inline constexpr const char* kTapRewardSound = "Sounds/FDBtn";
inline constexpr const char* kMusic = "Sounds/BGM";

}  // namespace game
