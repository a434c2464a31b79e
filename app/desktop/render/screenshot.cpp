#include "app/desktop/render/screenshot.hpp"

#include <cstdint>
#include <cstring>
#include <vector>

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace desktop {

bool writeScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    const std::size_t row = std::size_t(size.x) * 3;
    std::vector<std::uint8_t> pixels(row * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL reads from the bottom row up; PNG stores the top row first.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&flipped[row * y], &pixels[row * (size.y - 1 - y)], row);
    return stbi_write_png(file.c_str(), size.x, size.y, 3, flipped.data(), static_cast<int>(row)) !=
           0;
}

}  // namespace desktop
