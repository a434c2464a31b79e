#pragma once

#include <cstddef>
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

// What a picture from outside may cost. The defaults fit every picture the game shows;
// anything past them is refused before (or, for time, while) it is decoded.
struct PictureLimits {
    std::size_t maxBytes = 8u << 20;  // encoded
    int maxWidth = 4096;
    int maxHeight = 4096;
    double maxDecodeSeconds = 1.0;
};

// Decodes PNG or JPEG bytes. On failure returns nullopt and, if asked, says why.
std::optional<Picture> decodePicture(std::span<const std::uint8_t> encoded,
                                     const PictureLimits& limits = {},
                                     std::string* whyNot = nullptr);

}  // namespace engine
