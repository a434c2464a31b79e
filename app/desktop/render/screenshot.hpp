#pragma once

#include <filesystem>

#include <glm/glm.hpp>

namespace desktop {

// Writes the window's back buffer, `size` pixels from the bottom left, as an
// RGB PNG with its top row first; false when the file cannot be written.
bool writeScreenshot(const std::filesystem::path& file, glm::ivec2 size);

}  // namespace desktop
