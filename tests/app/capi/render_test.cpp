// The pictures of citymissions-gl through its C interface: into a host's own
// context (desktop OpenGL and OpenGL ES), and into a host's buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "app/desktop/render/offscreen.hpp"
#include "app/desktop/render/screenshot.hpp"
#include "citymissions.h"
#include "support/temp_folder.hpp"

namespace {

using desktop::Offscreen;

// A packed RGBA row is 320 * 4 = 1280 bytes, so a whole frame takes 230400.
constexpr int kWidth = 320, kHeight = 180;

class Pictures : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(cm_game_open(data_.path().c_str(), GAME_CONTENT, nullptr, nullptr, &game_),
                  CM_OK);
        ASSERT_EQ(cm_game_set_screen_size(game_, kWidth, kHeight), CM_OK);
        ASSERT_EQ(cm_game_advance(game_, 1.0), CM_OK);
    }
    void TearDown() override {
        // The pointer is null when a test has destroyed the game itself and cleared it.
        if (game_) cm_game_destroy(game_);
    }

    std::vector<std::uint8_t> rgba() {
        std::vector<std::uint8_t> pixels(std::size_t(kWidth) * kHeight * 4);
        // EXPECT rather than ASSERT: a gtest ASSERT returns without a value, which a function
        // returning a vector cannot do.
        EXPECT_EQ(cm_game_render_rgba(game_, pixels.data(), kWidth * 4), CM_OK);
        return pixels;
    }

    // TearDown runs before the fixture's members go, so this folder outlives the game that was
    // opened on it.
    support::TempFolder data_;
    cm_game* game_ = nullptr;
};

// Averages over all bytes, alpha included. Empty or unequal buffers give 255, the largest
// difference there can be, so a missing picture fails a "less than" check instead of passing it.
double meanDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    if (a.size() != b.size() || a.empty()) return 255.0;
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) sum += std::abs(int(a[i]) - int(b[i]));
    return sum / double(a.size());
}

TEST_F(Pictures, TheBufferHoldsTheOpaqueMenuRowsApartAndTheHostsContextStaysCurrent) {
    Offscreen host(Offscreen::Api::Es);
    Offscreen::Current current(host);
    const EGLContext hosts = eglGetCurrentContext();

    // 1280 bytes of pixels and 12 of padding make a stride of 1292. The 0xAB fill shows whether
    // drawing wrote past the end of a row.
    const std::size_t stride = kWidth * 4 + 12;
    std::vector<std::uint8_t> pixels(stride * kHeight, 0xAB);
    ASSERT_EQ(cm_game_render_rgba(game_, pixels.data(), stride), CM_OK);
    EXPECT_EQ(eglGetCurrentContext(), hosts);

    std::set<std::uint32_t> colours;
    bool opaque = true, paddingKept = true;
    for (int y = 0; y < kHeight; ++y) {
        const std::uint8_t* row = pixels.data() + stride * y;
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Packs red, green and blue into one number; alpha is left out and checked apart.
            colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            opaque = opaque && p[3] == 255;
        }
        for (std::size_t i = kWidth * 4; i < stride; ++i)
            paddingKept = paddingKept && row[i] == 0xAB;
    }
    EXPECT_TRUE(opaque);
    EXPECT_TRUE(paddingKept);
    EXPECT_GT(colours.size(), 50u);  // the menu's pictures and words, not a cleared screen

    // The same frame drawn twice is the same picture; a narrow stride is refused.
    std::vector<std::uint8_t> packed(std::size_t(kWidth) * kHeight * 4);
    ASSERT_EQ(cm_game_render_rgba(game_, packed.data(), kWidth * 4), CM_OK);
    // The rows lie 1280 bytes apart in one buffer and 1292 in the other, so they are compared one
    // by one, without the padding.
    for (int y = 0; y < kHeight; ++y)
        ASSERT_EQ(
            0, std::memcmp(packed.data() + y * kWidth * 4, pixels.data() + y * stride, kWidth * 4));
    // 1279 bytes is one short of a row.
    EXPECT_EQ(cm_game_render_rgba(game_, packed.data(), kWidth * 4 - 1), CM_BAD_ARGUMENT);
    EXPECT_EQ(cm_game_render_rgba(game_, nullptr, kWidth * 4), CM_BAD_ARGUMENT);

    // A new screen size is a new picture of that size.
    ASSERT_EQ(cm_game_set_screen_size(game_, 90, 160), CM_OK);
    std::vector<std::uint8_t> portrait(90 * 160 * 4);
    EXPECT_EQ(cm_game_render_rgba(game_, portrait.data(), 90 * 4), CM_OK);
}

class HostContext : public Pictures, public ::testing::WithParamInterface<Offscreen::Api> {};

TEST_P(HostContext, DrawsWhatTheBufferGets) {
    // The reference is drawn into a buffer before the host's context exists.
    const std::vector<std::uint8_t> own = rgba();
    Offscreen host(GetParam());
    {
        Offscreen::Current current(host);
        host.bindFramebuffer({kWidth, kHeight});
        ASSERT_EQ(cm_game_render_gl(game_), CM_OK);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        // Compares the host's framebuffer with the reference; a mean below one level of 255 leaves
        // room for small rounding differences between the APIs.
        EXPECT_LT(meanDifference(desktop::readPixels({kWidth, kHeight}, 4), own), 1.0);
        EXPECT_EQ(cm_game_release_gl(game_), CM_OK);
        // Drawn again after the release, with its objects made anew.
        ASSERT_EQ(cm_game_render_gl(game_), CM_OK);
        EXPECT_LT(meanDifference(desktop::readPixels({kWidth, kHeight}, 4), own), 1.0);
        cm_game_destroy(game_);  // with the host's context current, as the header asks
        // Keeps TearDown from destroying the game a second time.
        game_ = nullptr;
    }
}

std::string apiName(const ::testing::TestParamInfo<Offscreen::Api>& api) {
    return api.param == Offscreen::Api::Es ? "Es" : "Desktop";
}

// The suffix names the API in the test's name, as in Apis/HostContext.DrawsWhatTheBufferGets/Es.
INSTANTIATE_TEST_SUITE_P(Apis, HostContext,
                         ::testing::Values(Offscreen::Api::Desktop, Offscreen::Api::Es), apiName);

}  // namespace
