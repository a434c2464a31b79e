#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/handle.hpp"

namespace engine {

class Canvas;

// The UI side of one game instance: the screen it draws on and the canvases
// alive on it. Reached through world.service<UiScreen>().
class UiScreen {
public:
    // In pixels; the desktop front end sets the window's.
    glm::vec2 size() const { return size_; }
    void setSize(glm::vec2 pixels) { size_ = glm::max(pixels, glm::vec2(1.f)); }

    // Canvases join while enabled.
    void add(Canvas& canvas);
    void remove(Canvas& canvas);
    // The enabled canvases that are not inside another one, back to front:
    // by sorting order, then by the order they were enabled.
    std::vector<Canvas*> rootCanvases() const;

private:
    glm::vec2 size_{1024.f, 576.f};
    std::vector<Handle<Canvas>> canvases_;
};

}  // namespace engine
