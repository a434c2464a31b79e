/*
 * Opens an SDL window with an OpenGL 3.3 core context and reports its size in points and in
 * pixels. The constructor takes the video subsystem, the window and the context in that order, and
 * the destructor gives them back in reverse. A constructor that throws gets no destructor call, so
 * each failing step there first releases what the earlier ones took.
 */
#include "app/desktop/window.hpp"

#include <algorithm>
#include <stdexcept>

namespace desktop {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Nine tenths of the display's usable room at most, in the size's proportions.
glm::ivec2 fitted(glm::ivec2 size) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0 || room.w <= 0 || room.h <= 0) return size;
    // The tighter side decides: 1920x1080 in a room of 1440x900 gives min(1, 0.675, 0.75), so
    // about 1296x729. The 1 keeps a small window from being enlarged.
    float shrink =
        std::min({1.f, 0.9f * float(room.w) / float(size.x), 0.9f * float(room.h) / float(size.y)});
    return {int(float(size.x) * shrink), int(float(size.y) * shrink)};
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    size = fitted(size);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.x, size.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("cannot open a window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("no OpenGL 3.3 core context");
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::drawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return size;
}

glm::ivec2 Window::pointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window_, &size.x, &size.y);
    return size;
}

float Window::pixelsPerPoint() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // 2560 pixels across 1280 points give 2. A width of 0 would divide by zero, so it counts as 1.
    return w > 0 ? static_cast<float>(drawableSize().x) / static_cast<float>(w) : 1.f;
}

void Window::setVsync(bool on) {
    // Adaptive first: a late frame is shown at once rather than a whole refresh later.
    if (on && SDL_GL_SetSwapInterval(-1) == 0) return;
    // Reached when vsync is turned off, or when the driver refuses the adaptive interval.
    SDL_GL_SetSwapInterval(on ? 1 : 0);
}

}  // namespace desktop
