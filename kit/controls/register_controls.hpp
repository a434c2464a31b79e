#pragma once

namespace kit {

// Makes the component classes of kit/controls/ known to content by name.
void registerControlsComponents();

}  // namespace kit
