#pragma once

namespace kit {

// Makes the component classes of kit/traffic/ known to content by name.
void registerTrafficComponents();

}  // namespace kit
