#pragma once

namespace game {

// Makes the bridge's components known to content by class name.
void registerBridgeComponents();

}  // namespace game
