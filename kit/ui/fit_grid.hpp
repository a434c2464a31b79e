#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace kit {

// How many columns a grid of `count` cells takes in a box, and the scale of its cells.
struct GridFit {
    int columns = 1;
    float scale = 1.f;
};

// The column count at which `count` cells of `cell` size, `spacing` apart, show
// largest inside `box`, at most at `maxScale`; of counts that reach the same
// scale, the one with the most columns (the fewest rows).
GridFit fitGrid(int count, glm::vec2 box, glm::vec2 cell, glm::vec2 spacing, float maxScale);

// Lays its active children out in rows and columns that fill its box, each
// scaled as large as they all fit, so that one set of cards reads as a row on
// a wide screen and as a grid of large cards on an upright one. The grid owns
// its children's anchors, pivots, positions, sizes and scales; a short last row
// is centred.
class FitGrid : public engine::Component {
public:
    static void describe(engine::ClassBuilder<FitGrid>& c);

    glm::vec2 cellSize{100.f};  // a cell at scale 1, in the grid's own pixels
    glm::vec2 spacing{0.f};     // between cells at scale 1
    float maxScale = 1.f;

    void arrange();
    void onEnable() override { arrange(); }
    // The box follows the screen's shape: the cells follow it before the frame shows.
    void lateUpdate() override { arrange(); }
};

}  // namespace kit
