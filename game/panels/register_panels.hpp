#pragma once

namespace game {

// Makes the component classes of game/panels/ known to content by name.
void registerPanelComponents();

}  // namespace game
