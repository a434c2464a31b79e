/*
 * Keeps handles to the canvases that joined and picks out the roots in drawing order.
 */
#include "engine/ui/ui_screen.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {

void UiScreen::add(Canvas& canvas) {
    // Adding a canvas again moves it to the end instead of listing it twice.
    remove(canvas);
    canvases_.emplace_back(&canvas);
}

void UiScreen::remove(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Handle<Canvas>& h) { return !h || h.get() == &canvas; });
}

std::vector<Canvas*> UiScreen::rootCanvases() const {
    std::vector<Canvas*> roots;
    for (const auto& handle : canvases_) {
        Canvas* canvas = handle.get();
        if (canvas && canvas->isRoot()) roots.push_back(canvas);
    }
    // Orders 1, 0, 1 for A, B, C come out as B, A, C.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

}  // namespace engine
