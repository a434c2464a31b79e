#pragma once

#include <string>

#include <SDL.h>
#include <glm/glm.hpp>

namespace desktop {

// The game's window with its OpenGL 3.3 core context, current on this thread.
class Window {
public:
    // Throws std::runtime_error with SDL's reason when there is no display or
    // no OpenGL 3.3. A size larger than the screen's room for windows is made
    // smaller, in proportion, so that the whole window shows.
    Window(const std::string& title, glm::ivec2 size);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    glm::ivec2 drawableSize() const;
    glm::ivec2 pointSize() const;  // the window's size in points, as mouse positions are
    // Window points to drawable pixels (they differ on a high-density screen).
    float pixelsPerPoint() const;
    void present() { SDL_GL_SwapWindow(window_); }
    // Waits for the display's refresh when showing a frame, or shows it at once.
    void setVsync(bool on);
    SDL_Window* handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

}  // namespace desktop
