/*
 * Reads pixels back from OpenGL and saves them as a PNG. writeScreenshot points reading at the
 * window's back buffer, then has readPixels fetch the rows and turn them top first; readPixels
 * alone takes whatever is bound for reading.
 */
#include "app/desktop/render/screenshot.hpp"

#include <cstring>

#include <epoxy/gl.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

namespace desktop {

std::vector<std::uint8_t> readPixels(glm::ivec2 size, int channels) {
    if (size.x <= 0 || size.y <= 0) return {};
    const std::size_t row = std::size_t(size.x) * channels;
    std::vector<std::uint8_t> pixels(row * size.y);
    // Rows are packed without gaps: under OpenGL's default alignment of 4, a 5 pixel RGB row of 15
    // bytes would take 16 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glReadPixels(0, 0, size.x, size.y, channels == 4 ? GL_RGBA : GL_RGB, GL_UNSIGNED_BYTE,
                 pixels.data());
    // OpenGL reads from the bottom row up.
    std::vector<std::uint8_t> flipped(pixels.size());
    for (int y = 0; y < size.y; ++y)
        std::memcpy(&flipped[row * y], &pixels[row * (size.y - 1 - y)], row);
    return flipped;
}

bool writeScreenshot(const std::filesystem::path& file, glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) return false;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    std::vector<std::uint8_t> pixels = readPixels(size, 3);
    return stbi_write_png(file.c_str(), size.x, size.y, 3, pixels.data(), size.x * 3) != 0;
}

}  // namespace desktop
