#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A decoded picture: rows top to bottom, four bytes (RGBA8) per pixel.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decodes PNG or JPEG bytes. On failure returns nullopt and, if asked, says why.
std::optional<Picture> decodePicture(std::span<const std::uint8_t> encoded,
                                     std::string* whyNot = nullptr);

}  // namespace engine
