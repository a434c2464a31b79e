#pragma once

namespace kit {

// Makes the component classes of kit/vehicles/ known to content by name.
void registerVehicleComponents();

}  // namespace kit
