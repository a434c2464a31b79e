#pragma once

namespace kit {

// Makes the component classes of kit/camera/ known to content by name.
void registerCameraComponents();

}  // namespace kit
