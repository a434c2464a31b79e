#pragma once

namespace game {

// Makes the classic menus' classes known to content, by their names.
void registerClassicComponents();

}  // namespace game
