#include "engine/web/picture.hpp"

#include <climits>

// Kept private to this file so another user of stb_image in the program cannot clash with it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include "stb/stb_image.h"

namespace engine {

std::optional<Picture> decodePicture(std::span<const std::uint8_t> encoded, std::string* whyNot) {
    auto fail = [&](const char* reason) -> std::optional<Picture> {
        if (whyNot) *whyNot = reason;
        return std::nullopt;
    };
    if (encoded.size() > static_cast<std::size_t>(INT_MAX)) return fail("too large");

    int width = 0, height = 0, channelsInFile = 0;
    stbi_uc* pixels = stbi_load_from_memory(encoded.data(), static_cast<int>(encoded.size()),
                                            &width, &height, &channelsInFile, STBI_rgb_alpha);
    if (!pixels) return fail(stbi_failure_reason());

    Picture picture{width, height, {}};
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(width) * height * 4);
    stbi_image_free(pixels);
    return picture;
}

}  // namespace engine
