#pragma once

#include <filesystem>
#include <memory>

#include <glm/glm.hpp>

#include "app/desktop/render/fonts.hpp"
#include "app/desktop/render/painter.hpp"

namespace engine {
class World;
}

namespace desktop {

// Draws a game instance with OpenGL: the world through its main camera, then its
// UI canvases. Made, used and destroyed while one OpenGL 3.3 core or OpenGL ES
// 3.0 context is current; it draws into the framebuffer bound for drawing,
// which needs a depth buffer (24 bits).
class Renderer {
public:
    // `fontFile` sets every text (see findFont); without one, texts are not drawn.
    explicit Renderer(const std::filesystem::path& fontFile);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the frame and draws the world and its canvases into `drawable` pixels; under
    // an opaque canvas quad over the whole screen, only the canvases are drawn.
    void drawFrame(engine::World& world, glm::ivec2 drawable);
    // Draws over the frame, after drawFrame and before the frame is shown.
    Painter& overlay();
    // Writes the frame drawn so far as a PNG; false when it cannot.
    bool saveScreenshot(const std::filesystem::path& file, glm::ivec2 drawable) const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace desktop
