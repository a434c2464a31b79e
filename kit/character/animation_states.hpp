#pragma once

#include "engine/animation/animator.hpp"
#include "engine/core/game_object.hpp"

namespace kit {

// The states of the characters' animation set (the player's and the other
// people's animators carry them, with their lengths, in content).
namespace AnimationStates {
inline constexpr const char* Grounded = "Grounded";   // standing, walking: the rest state
inline constexpr const char* OneTwo = "KB_m_OneTwo";  // the one-two punch
inline constexpr const char* HitFront = "KB_Hit_m_MidFront_Med";
inline constexpr const char* TurnBehind = "KB_TurnR_180";  // hit from behind
inline constexpr const char* TurnLeft = "KB_TurnL_90";
inline constexpr const char* TurnRight = "KB_TurnR_90";
inline constexpr const char* Dead = "Dead_2";  // the fall of one shot down
inline constexpr const char* Aim = "Aim";      // the gun raised
inline constexpr const char* TakeGun = "Take 001";
inline constexpr const char* PutGunAway = "gundiac";
}  // namespace AnimationStates

// Plays the state on the character a part belongs to: the animator on the part
// or its nearest ancestor that has one.
inline void playOnCharacter(const engine::GameObject& part, const char* state) {
    if (auto* animator = part.getComponentInParent<engine::Animator>()) animator->play(state);
}

}  // namespace kit
