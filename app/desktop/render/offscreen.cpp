/*
 * Gives OpenGL a context without a window, through EGL, and a framebuffer to draw into. The
 * constructor opens a display and creates the context but does not make it current. A Current does
 * that for its own lifetime and then puts back what the thread had before. bindFramebuffer creates
 * GL objects, so it needs the context current. Setup failures throw std::runtime_error.
 */
#include "app/desktop/render/offscreen.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

namespace desktop {

namespace {

// Matches whole words in a space-separated list, since one extension's name may be the beginning
// of a longer one. A null list, which EGL returns when it cannot answer the query, counts as
// empty.
bool hasExtension(const char* extensions, const char* name) {
    if (!extensions) return false;
    std::string_view all = extensions, wanted = name;
    for (std::size_t at = all.find(wanted); at != std::string_view::npos;
         at = all.find(wanted, at + 1)) {
        bool starts = at == 0 || all[at - 1] == ' ';
        bool ends = at + wanted.size() == all.size() || all[at + wanted.size()] == ' ';
        if (starts && ends) return true;
    }
    return false;
}

[[noreturn]] void fail(const char* what) {
    char error[32];
    // eglGetError reports on the latest EGL call, so fail has to come straight after the one that
    // failed. For a missing extension no call failed, and the text shows 0x3000, EGL's success
    // code.
    std::snprintf(error, sizeof error, " (EGL error 0x%x)", static_cast<unsigned>(eglGetError()));
    throw std::runtime_error(std::string("offscreen OpenGL: ") + what + error);
}

// Mesa's surfaceless platform needs no display server; elsewhere the default
// display (X's under Xvfb) will do.
EGLDisplay openDisplay() {
    const char* client = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(client, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay display =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
    }
    EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        fail("no EGL display");
    return display;
}

}  // namespace

// The members create their GL names before this body runs. The new framebuffer is left bound.
Offscreen::Target::Target(glm::ivec2 pixels) : size(pixels) {
    glBindRenderbuffer(GL_RENDERBUFFER, color.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.id());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen OpenGL: the framebuffer is incomplete");
}

Offscreen::Offscreen(Api api) : display_(openDisplay()) {
    // Current binds the context with no surface at all, which EGL allows only with this extension.
    if (!hasExtension(eglQueryString(display_, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context"))
        fail("EGL_KHR_surfaceless_context is missing");
    const bool es = api == Api::Es;
    // Must come before eglCreateContext, which makes a context for whichever API is bound.
    if (!eglBindAPI(es ? EGL_OPENGL_ES_API : EGL_OPENGL_API)) fail("the OpenGL API is missing");
    // It draws into framebuffers of its own; the surface type only keeps out the
    // window-only default.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       es ? EGL_OPENGL_ES3_BIT : EGL_OPENGL_BIT, EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count < 1)
        fail("no OpenGL configuration");
    const EGLint desktop[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    const EGLint embedded[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, es ? embedded : desktop);
    if (context_ == EGL_NO_CONTEXT) fail(es ? "no OpenGL ES 3.0 context" : "no OpenGL 3.3 context");
}

Offscreen::~Offscreen() {
    if (target_) {
        // Deleting the target's GL objects needs their context current. The block ends before the
        // context is destroyed, so the earlier one is back by then.
        Current current(*this);
        target_.reset();
    }
    eglDestroyContext(display_, context_);
    // The display stays initialised: EGL shares it with everyone in the process.
}

// The previous state is read before eglMakeCurrent replaces it.
Offscreen::Current::Current(Offscreen& offscreen)
    : display_(eglGetCurrentDisplay()),
      context_(eglGetCurrentContext()),
      draw_(eglGetCurrentSurface(EGL_DRAW)),
      read_(eglGetCurrentSurface(EGL_READ)) {
    if (!eglMakeCurrent(offscreen.display_, EGL_NO_SURFACE, EGL_NO_SURFACE, offscreen.context_))
        fail("the context cannot be made current");
}

Offscreen::Current::~Current() {
    if (context_ != EGL_NO_CONTEXT)
        eglMakeCurrent(display_, draw_, read_, context_);
    else
        eglMakeCurrent(eglGetCurrentDisplay(), EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void Offscreen::bindFramebuffer(glm::ivec2 size) {
    if (!target_ || target_->size != size) {
        // The old target goes first, so that two sets of buffers are not held at once. If the new
        // one throws, target_ stays empty and the next call tries again.
        target_.reset();
        target_ = std::make_unique<Target>(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer.id());
}

}  // namespace desktop
