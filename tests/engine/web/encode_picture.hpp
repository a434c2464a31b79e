#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stb/stb_image_write.h"

namespace engine::webtest {

// Test pictures, encoded by a writer other than the decoder under test.
inline std::string encode(int width, int height, int channels,
                          const std::vector<std::uint8_t>& pixels, bool jpeg) {
    std::string out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    if (jpeg) {
        stbi_write_jpg_to_func(append, &out, width, height, channels, pixels.data(), 95);
    } else {
        stbi_write_png_to_func(append, &out, width, height, channels, pixels.data(), 0);
    }
    return out;
}

}  // namespace engine::webtest
