/*
 * Finds pointer targets by running the draw order backwards: canvases from last to first, and each
 * canvas's nodes in reverse of the walk.
 */
#include "engine/ui/hit_test.hpp"

#include <algorithm>

#include "engine/core/scene_tree.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/ui_screen.hpp"

namespace engine {

namespace {

// One enabled graphic with raycastTarget is enough. Its colour is not looked at, so a fully
// transparent one still stops the pointer.
bool isPointerTarget(const GameObject& object) {
    for (auto* graphic : object.getComponents<Graphic>())
        if (graphic->enabled() && graphic->raycastTarget) return true;
    return false;
}

}  // namespace

std::vector<UiHit> hitTestAll(SceneTree& tree, glm::vec2 screenPoint) {
    std::vector<UiHit> hits;
    auto canvases = tree.service<UiScreen>().rootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // Canvases may scale differently, so each gets its own point: (800, 400) at scale 2
        // becomes (400, 200).
        glm::vec2 point = screenPoint / (*it)->scaleFactor();
        std::vector<UiHit> inCanvas;
        walkCanvas(**it, [&](const UiNode& node) {
            // Parts cut off by a mask cannot be hit.
            auto shown = shownPart(node.rect, node.clip);
            if (node.blocksRaycasts && shown && shown->contains(point) &&
                isPointerTarget(node.object))
                inCanvas.push_back({&node.object, point});
        });
        // Drawn last is on top.
        hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
    }
    return hits;
}

GameObject* hitTest(SceneTree& tree, glm::vec2 screenPoint) {
    auto hits = hitTestAll(tree, screenPoint);
    return hits.empty() ? nullptr : hits.front().object;
}

}  // namespace engine
