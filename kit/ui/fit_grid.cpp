/*
 * Picks a column count and scale for a set of equal cells, then places the children by it. The
 * search in fitGrid is plain arithmetic on sizes; arrange gathers the children, asks it for the
 * fit and writes their rects. That runs again on every lateUpdate, so values set on the children
 * from elsewhere are overwritten.
 */
#include "kit/ui/fit_grid.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/layout.hpp"

namespace kit {

namespace {

// The size of `n` cells in a line, `spacing` apart, at scale 1.
glm::vec2 span(glm::vec2 n, glm::vec2 cell, glm::vec2 spacing) {
    // There is one gap fewer than there are cells; the max keeps zero cells from giving a negative
    // gap.
    return n * cell + glm::max(n - 1.f, glm::vec2(0.f)) * spacing;
}

}  // namespace

// Tries each column count from one row down to one column. Five 100 by 100 cells without spacing
// in a 300 by 300 box, maxScale 1: five columns give 0.6, four 0.75, three 1, and two also 1, so
// three is kept.
GridFit fitGrid(int count, glm::vec2 box, glm::vec2 cell, glm::vec2 spacing, float maxScale) {
    // With a count of 0 or less no layout has a height, so this comes back as one column at scale
    // 0.
    GridFit best{std::max(count, 1), 0.f};
    for (int columns = std::max(count, 1); columns >= 1; --columns) {
        // Rounds up, so a part-filled row counts as a row: 5 cells in 3 columns take 2.
        int rows = (count + columns - 1) / columns;
        glm::vec2 size = span(glm::vec2(columns, rows), cell, spacing);
        if (size.x <= 0.f || size.y <= 0.f) continue;
        float scale = std::min({box.x / size.x, box.y / size.y, maxScale});
        // Strictly greater: on a tie the earlier, wider layout stays.
        if (scale > best.scale) best = {columns, scale};
    }
    return best;
}

void FitGrid::describe(engine::ClassBuilder<FitGrid>& c) {
    c.field("cellSize", &FitGrid::cellSize)
        .field("spacing", &FitGrid::spacing)
        .field("maxScale", &FitGrid::maxScale);
}

void FitGrid::arrange() {
    auto box = engine::restSize(gameObject());
    if (!box) return;
    std::vector<engine::GameObject*> cells;
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
        engine::GameObject* child = gameObject().child(i);
        // Hidden children and those without a rect take no cell, so the rest close up.
        if (child->activeSelf() && child->rect()) cells.push_back(child);
    }
    if (cells.empty()) return;
    const int count = static_cast<int>(cells.size());
    const GridFit fit = fitGrid(count, *box, cellSize, spacing, maxScale);
    const int rows = (count + fit.columns - 1) / fit.columns;
    const glm::vec2 step = cellSize + spacing;
    const float top = span(glm::vec2(1.f, rows), cellSize, spacing).y / 2.f;
    for (int i = 0; i < count; ++i) {
        const int row = i / fit.columns, column = i % fit.columns;
        // The last row may be short: 5 cells in 3 columns leave 2 there, and its left edge is
        // worked out from those 2 to centre it.
        const int inRow = std::min(fit.columns, count - row * fit.columns);
        const float left = -span(glm::vec2(inRow, 1.f), cellSize, spacing).x / 2.f;
        engine::RectTransform& rect = *cells[i]->rect();
        // Anchored and pivoted at the centre, so positions count from the middle of the box, with
        // y upwards.
        rect.anchorMin = rect.anchorMax = rect.pivot = glm::vec2(0.5f);
        rect.sizeDelta = cellSize;
        // Laid out at scale 1, then scaled as a whole, since the child's own scale does not shrink
        // its distance from the centre.
        rect.anchoredPosition = glm::vec2(left + column * step.x + cellSize.x / 2.f,
                                          top - row * step.y - cellSize.y / 2.f) *
                                fit.scale;
        cells[i]->transform().setLocalScale(glm::vec3(fit.scale, fit.scale, 1.f));
    }
}

}  // namespace kit
