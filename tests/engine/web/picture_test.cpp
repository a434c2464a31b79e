/*
 * Checks decodePicture on PNG and JPEG data made in memory. The tests encode a generated pattern,
 * then pass it on whole, with a patched header, under tight limits or cut short. A good picture
 * must come out as four bytes per pixel, and a bad one must give no picture and a reason in words.
 */
#include "engine/web/picture.hpp"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/web/encode_picture.hpp"

namespace engine {
namespace {

using webtest::encode;

// The span borrows the string's memory. A temporary string is fine as an argument because it lives
// until the full expression with the decode call ends.
std::span<const std::uint8_t> bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The first factor is widened so that the product is computed as size_t. Values step by 13 and
// wrap at 256, so byte 19 is 247 and byte 20 is 4; neighbouring channels differ, which makes
// swapped ones show.
std::vector<std::uint8_t> gradient(int width, int height, int channels) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * channels);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 13);
    return pixels;
}

// Overwrites bytes in place, the most significant first: 16000 in four bytes becomes 00 00 3E 80.
// The string must already reach at + size.
void putBigEndian(std::string& s, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) s[at + i] = static_cast<char>(value >> (8 * (size - 1 - i)));
}

// The PNG with its header's size changed (and its checksum made good again).
std::string pngClaiming(std::string png, std::uint32_t width, std::uint32_t height) {
    // A PNG starts with 8 signature bytes, then the header chunk's 4-byte length and 4-byte type,
    // which puts the width at 16 and the height at 20. The checksum at 29 covers the type and 13
    // data bytes, 17 in all from offset 12, so it must be computed after both sizes are written.
    putBigEndian(png, 16, width, 4);
    putBigEndian(png, 20, height, 4);
    const auto* chunk = reinterpret_cast<const Bytef*>(png.data() + 12);
    putBigEndian(png, 29, static_cast<std::uint32_t>(crc32(0, chunk, 17)), 4);
    return png;
}

// The JPEG with its frame header's size changed.
std::string jpegClaiming(std::string jpeg, std::uint16_t width, std::uint16_t height) {
    // After the two marker bytes come a 2-byte length and a 1-byte precision, then the height at 5
    // and the width at 7, in that order.
    const std::size_t frame = jpeg.find("\xFF\xC0");
    putBigEndian(jpeg, frame + 5, height, 2);
    putBigEndian(jpeg, frame + 7, width, 2);
    return jpeg;
}

TEST(Picture, EveryPixelLayoutBecomesRgba) {
    for (int channels : {1, 2, 3, 4}) {
        SCOPED_TRACE(channels);
        const auto pixels = gradient(5, 3, channels);
        auto picture = decodePicture(bytes(encode(5, 3, channels, pixels, false)));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 5);
        EXPECT_EQ(picture->height, 3);
        ASSERT_EQ(picture->rgba.size(), 5u * 3 * 4);
        for (std::size_t p = 0; p < 15; ++p) {
            const std::uint8_t* in = &pixels[p * channels];
            const std::uint8_t* out = &picture->rgba[p * 4];
            // One or two channels mean grey, and an even count means that alpha comes last. Two
            // channels thus take alpha from in[1], while three get 255.
            const bool grey = channels < 3;
            EXPECT_EQ(out[0], in[0]);
            EXPECT_EQ(out[2], grey ? in[0] : in[2]);
            EXPECT_EQ(out[3], channels % 2 == 0 ? in[channels - 1] : 255);
        }
    }
}

TEST(Picture, DamagedOrOversizedPicturesFailWithAReason) {
    const std::string png = encode(64, 48, 3, gradient(64, 48, 3), false);
    const std::string jpeg = encode(64, 48, 3, gradient(64, 48, 3), true);
    // Limits left empty keep their defaults. The tight ones sit one below what the 64 x 48 picture
    // needs, such as a width of 63, to test the exact boundary.
    struct Case {
        const char* name;
        std::string encoded;
        PictureLimits limits;
        const char* says;
    } cases[] = {
        {"no picture", "GIF89a", {}, "neither PNG nor JPEG"},
        {"short JPEG", "\xFF\xD8\xFF\xE0" + std::string(28, '\x10'), {}, ""},
        {"PNG of 16000 x 16000", pngClaiming(png, 16000, 16000), {}, "PNG too large"},
        {"PNG of 0 x 48", pngClaiming(png, 0, 48), {}, ""},
        {"JPEG of 16000 x 16000", jpegClaiming(jpeg, 16000, 16000), {}, "JPEG too large"},
        {"PNG wider than allowed", png, {.maxWidth = 63}, "PNG too large"},
        {"JPEG taller than allowed", jpeg, {.maxHeight = 47}, "JPEG too large"},
        {"PNG longer than allowed", png, {.maxBytes = png.size() - 1}, "larger than"},
        {"PNG out of time", png, {.maxDecodeSeconds = 0}, "PNG took too long"},
        {"JPEG out of time", jpeg, {.maxDecodeSeconds = 0}, "JPEG took too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string whyNot;
        EXPECT_FALSE(decodePicture(bytes(c.encoded), c.limits, &whyNot));
        EXPECT_FALSE(whyNot.empty());
        EXPECT_NE(whyNot.find(c.says), std::string::npos) << whyNot;
    }
}

TEST(Picture, EveryTruncationFails) {
    for (const std::string& whole : {encode(16, 16, 4, gradient(16, 16, 4), false),
                                     encode(16, 16, 3, gradient(16, 16, 3), true)}) {
        // The whole picture has to decode first, so that the failures below can only come from the
        // cut.
        ASSERT_TRUE(decodePicture(bytes(whole)));
        // Runs from no bytes at all to all but the last one.
        for (std::size_t size = 0; size < whole.size(); ++size) {
            std::string whyNot;
            EXPECT_FALSE(decodePicture(bytes(whole.substr(0, size)), {}, &whyNot)) << size;
            EXPECT_FALSE(whyNot.empty()) << size;
        }
    }
}

}  // namespace
}  // namespace engine
