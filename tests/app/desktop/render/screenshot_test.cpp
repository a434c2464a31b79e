/*
 * Draws a frame, saves it as a PNG and decodes that again with stb_image to compare it with the
 * window's own pixels. OpenGL hands rows over from the bottom and a PNG stores them from the top,
 * so the comparison turns one of them round.
 */
#include <gtest/gtest.h>

#include <memory>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

#include "render_fixture.hpp"
#include "support/temp_folder.hpp"

namespace {

using ScreenshotTest = RenderTest;

TEST_F(ScreenshotTest, ThePngHoldsTheFrameTopRowFirst) {
    UiWorld ui;
    // A colour in each corner, so that a flipped or shifted picture shows.
    ui.make(
        canvas({box("a", {0, 0}, {128, 72}, {{{"type", "Image"}, {"color", {1, 0, 0, 1}}}}),
                box("b", {128, 0}, {128, 72}, {{{"type", "Image"}, {"color", {0, 1, 0, 1}}}}),
                box("c", {0, 72}, {128, 72}, {{{"type", "Image"}, {"color", {0, 0, 1, 1}}}}),
                box("d", {40, 40}, {30, 50}, {{{"type", "Image"}, {"color", {1, 1, 0, 0.5}}}})}));
    draw(ui.world);
    support::TempFolder folder;
    auto file = folder.path() / "frame.png";
    ASSERT_TRUE(renderer->saveScreenshot(file, window.size()));

    int width = 0, height = 0, channels = 0;
    // Three channels are asked for to match the RGB bytes of window.pixels(); the deleter frees
    // the picture when a check ends the test early.
    std::unique_ptr<stbi_uc, void (*)(void*)> png(
        stbi_load(file.c_str(), &width, &height, &channels, 3), stbi_image_free);
    ASSERT_TRUE(png);
    ASSERT_EQ(glm::ivec2(width, height), window.size());
    auto frame = window.pixels();  // bottom row first
    const std::size_t row = std::size_t(width) * 3;
    int differing = 0;
    // Counts whole rows that differ: with 144 rows, PNG row 0 is held against frame row 143.
    for (int y = 0; y < height; ++y)
        differing += std::memcmp(png.get() + row * y, &frame[row * (height - 1 - y)], row) != 0;
    EXPECT_EQ(differing, 0);
    const stbi_uc* topLeft = png.get();
    // Box "c" starts at y 72 counted from the bottom, so its blue must be in the top left corner.
    EXPECT_EQ(glm::ivec3(topLeft[0], topLeft[1], topLeft[2]), glm::ivec3(0, 0, 255));

    // A folder that does not exist makes saving return false.
    EXPECT_FALSE(
        renderer->saveScreenshot(folder.path() / "no" / "such" / "dir.png", window.size()));
}

}  // namespace
