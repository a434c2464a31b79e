#pragma once

#include <optional>

#include "kit/controls/control_mode.hpp"

namespace engine {
class SettingsStore;
}

namespace desktop {

// The store's key of the window's controls: "keyboard" or "touch".
inline constexpr const char* kControlsKey = "Controls";

// How the window plays the missions: as asked on the command line, which is
// then remembered; else as last remembered; else with the keyboard and mouse.
kit::ControlMode chooseControls(std::optional<kit::ControlMode> asked,
                                engine::SettingsStore& store);

}  // namespace desktop
