#pragma once

namespace game {

// Makes the configuration library's, cross-promotion's, game services' and push
// classes known to content, by their names.
void registerServicesComponents();

}  // namespace game
