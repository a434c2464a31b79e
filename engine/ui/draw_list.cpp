/*
 * Flattens canvases into draw items measured in screen pixels. walkCanvas supplies each node's
 * box, alpha, scales and clip in reference pixels; the canvas overload multiplies the lengths by
 * the canvas's scale factor, adds what is special to images and drops items that would not show.
 * The tree overload joins those lists in the order rootCanvases gives. Items point at live
 * graphics, so a list must not outlive them.
 */
#include "engine/ui/draw_list.hpp"

#include <cmath>

#include "engine/core/scene_tree.hpp"
#include "engine/core/transform.hpp"
#include "engine/resources/resources.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_screen.hpp"

namespace engine {

namespace {

// Narrows the box to the sprite's proportions, keeping its pivot in place.
UiRect fitAspect(UiRect box, glm::vec2 spriteSize, glm::vec2 pivot) {
    glm::vec2 size = box.size();
    // A side of zero or less has no usable ratio and would lead to a division by zero below, so
    // the box stays as it is.
    if (spriteSize.x <= 0.f || spriteSize.y <= 0.f || size.x <= 0.f || size.y <= 0.f) return box;
    float spriteRatio = spriteSize.x / spriteSize.y;
    // A 200 x 100 box (ratio 2) with a square sprite (ratio 1) keeps its height and becomes 100 x
    // 100.
    glm::vec2 fitted = size.x / size.y > spriteRatio ? glm::vec2(size.y * spriteRatio, size.y)
                                                     : glm::vec2(size.x, size.x / spriteRatio);
    // The spare space is shared out by the pivot: with 100 spare, pivot x 0.5 moves the left edge
    // by 50 and pivot x 0 leaves it in place.
    box.min += (size - fitted) * pivot;
    box.max = box.min + fitted;
    return box;
}

}  // namespace

std::vector<DrawItem> drawList(const Canvas& canvas) {
    std::vector<DrawItem> items;
    float scale = canvas.scaleFactor();
    walkCanvas(canvas, [&](const UiNode& node) {
        for (auto* graphic : node.object.getComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            DrawItem item{.graphic = graphic,
                          .rect = node.rect.scaled(scale),
                          .color = graphic->color,
                          .scale = scale * std::abs(node.scale.y),
                          .zoom = node.scale,
                          .restSize = node.restSize * scale};
            if (node.clip) item.clip = node.clip->scaled(scale);
            item.color.a *= node.alpha;
            if (auto* image = dynamic_cast<const Image*>(graphic)) {
                item.fill = image->fillAmount();
                item.rotation = node.object.transform().localEulerAngles().z;
                const RectTransform* rect = node.object.rect();
                if (image->preserveAspect && image->sprite)
                    item.rect = fitAspect(item.rect, image->sprite->size,
                                          rect ? rect->pivot : glm::vec2(0.5f));
            }
            // Tested after the aspect fit, so the narrowed box is what must show through the mask.
            // Without a clip shownPart keeps even an empty box.
            if (item.color.a > 0.f && item.fill > 0.f && shownPart(item.rect, item.clip))
                items.push_back(item);
        }
    });
    return items;
}

std::vector<DrawItem> drawList(SceneTree& tree) {
    std::vector<DrawItem> items;
    for (Canvas* canvas : tree.service<UiScreen>().rootCanvases()) {
        auto more = drawList(*canvas);
        items.insert(items.end(), more.begin(), more.end());
    }
    return items;
}

}  // namespace engine
