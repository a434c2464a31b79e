#pragma once

namespace game {

// Makes the component classes of game/shell/ known to content by name.
void registerShellComponents();

}  // namespace game
