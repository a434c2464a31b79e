#pragma once

namespace kit {

// Makes the component classes of kit/character/ known to content by name.
void registerCharacterComponents();

}  // namespace kit
