#pragma once

namespace kit {

// How the player steers: the keyboard (and mouse or gamepad), or the on-screen controls.
enum class ControlMode { simple = 1, touch = 2 };

}  // namespace kit
