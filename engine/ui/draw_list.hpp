#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/layout.hpp"

namespace engine {

class Canvas;
class Graphic;
class SceneTree;

// One image or text to draw. The graphic says which and carries the rest
// (its sprite or its words).
struct DrawItem {
    const Graphic* graphic;
    UiRect rect;       // screen pixels
    glm::vec4 color;   // alpha multiplied by the alpha groups above it
    float fill = 1.f;  // an image's fill amount; 1 for a text
    float scale =
        1.f;  // screen pixels per reference pixel, its object's scale included (a text's size)
    // An image turned about its box's centre by its object's own z rotation,
    // degrees counter-clockwise (a map's arrow); its box and hit area stay upright.
    float rotation = 0.f;
    // The scales of it and of those above it in its canvas, and rect's size without them
    // (screen pixels): a text is set once at its size at rest and drawn scaled by them.
    glm::vec2 zoom{1.f};
    glm::vec2 restSize{0.f};
    // Screen pixels outside this box are not drawn (a rect mask above it).
    std::optional<UiRect> clip;
};

// The visible images and texts of a canvas, back to front.
std::vector<DrawItem> drawList(const Canvas& canvas);
// Every canvas on the screen, back to front.
std::vector<DrawItem> drawList(SceneTree& tree);

}  // namespace engine
