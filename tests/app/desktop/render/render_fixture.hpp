#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop/render/renderer.hpp"
#include "engine/graphics/graphics_components.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/ui/ui_world.hpp"
#include "gl_window.hpp"

// A fresh renderer for each test in a hidden 256 x 144 window that the tests
// of a suite share (making one takes longer than most tests).
class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared_ = std::make_unique<GlWindow>(); }
    static void TearDownTestSuite() { shared_.reset(); }

    void SetUp() override {
        ASSERT_TRUE(window.ok()) << "no OpenGL 3.3 window (is there a display?): "
                                 << window.error();
        engine::registerGraphicsComponents();
        renderer = std::make_unique<desktop::Renderer>(desktop::findFont());
    }
    void TearDown() override { renderer.reset(); }

    void draw(support::WorldView world) {
        world.service<engine::UiScreen>().setSize(window.size());
        renderer->drawFrame(world, window.size());
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    glm::ivec2 centre() const { return window.size() / 2; }

    const GlWindow& window = *shared_;
    std::unique_ptr<desktop::Renderer> renderer;

private:
    static inline std::unique_ptr<GlWindow> shared_;
};

inline std::string rgb(glm::ivec3 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

// A colour read back equals the one expected to within rounding and blending error.
inline ::testing::AssertionResult near(glm::ivec3 actual, glm::ivec3 expected, int tolerance = 3) {
    glm::ivec3 off = glm::abs(actual - expected);
    if (off.r <= tolerance && off.g <= tolerance && off.b <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << rgb(actual) << " is not " << rgb(expected);
}

// 0..1 colours as they come back from an 8-bit framebuffer.
inline glm::ivec3 bytes(glm::vec3 color) {
    return glm::ivec3(glm::round(glm::clamp(color, 0.f, 1.f) * 255.f));
}
