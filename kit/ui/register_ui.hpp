#pragma once

namespace kit {

// Makes the component classes of kit/ui/ known to content by name.
void registerUiComponents();

}  // namespace kit
