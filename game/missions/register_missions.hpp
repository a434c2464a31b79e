#pragma once

namespace game {

// Makes the mission classes known to content by name.
void registerMissionComponents();

}  // namespace game
