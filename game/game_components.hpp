#pragma once

namespace game {

// Makes every class of the game known to content, by its name.
void registerComponents();

}  // namespace game
