#pragma once

#include <memory>

#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <glm/glm.hpp>

#include "app/desktop/render/gl_objects.hpp"

namespace desktop {

// An OpenGL context of its own (3.3 core, or OpenGL ES 3.0), on no window and
// no display server where Mesa's surfaceless platform is there (software
// rendering included), drawing into a framebuffer of colour and depth that it
// sizes on demand.
class Offscreen {
public:
    enum class Api { Desktop, Es };
    // Throws std::runtime_error saying what EGL refused.
    explicit Offscreen(Api api = Api::Desktop);
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // While one lives, the context is current on this thread; the context
    // current before comes back after.
    class Current {
    public:
        explicit Current(Offscreen& offscreen);
        ~Current();
        Current(const Current&) = delete;
        Current& operator=(const Current&) = delete;

    private:
        EGLDisplay display_;
        EGLContext context_;
        EGLSurface draw_, read_;
    };

    // Binds a framebuffer of `size` pixels for drawing and reading, made anew
    // when the size changed. While current.
    void bindFramebuffer(glm::ivec2 size);

private:
    struct Target {
        explicit Target(glm::ivec2 size);
        glm::ivec2 size;
        GlFramebuffer framebuffer;
        GlRenderbuffer color, depth;
    };

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::unique_ptr<Target> target_;
};

}  // namespace desktop
