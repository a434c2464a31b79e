#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

namespace desktop {

// The framebuffer bound for reading, `size` pixels from the bottom left, as
// bytes of `channels` (3: RGB, 4: RGBA) with the top row first.
std::vector<std::uint8_t> readPixels(glm::ivec2 size, int channels);

// Writes the window's back buffer, `size` pixels from the bottom left, as an
// RGB PNG with its top row first; false when the file cannot be written.
bool writeScreenshot(const std::filesystem::path& file, glm::ivec2 size);

}  // namespace desktop
