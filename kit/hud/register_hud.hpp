#pragma once

namespace kit {

// Makes the component classes of kit/hud/ known to content by name.
void registerHudComponents();

}  // namespace kit
