/*
 * Describes the UI in one walk over every root canvas, filling a list of controls and a list of
 * texts side by side. A node counts as a control only after passing several tests: part of it is
 * left after clipping, it blocks raycasts, it takes the pointer itself, and a hit test at its
 * centre leads back to it. Canvas units are multiplied by the canvas's scale factor to give
 * pixels.
 */
#include "app/headless/screen_json.hpp"

#include <cmath>

#include "engine/core/field_codec_fwd.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/pointer.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_screen.hpp"
#include "engine/world/world.hpp"

namespace headless {

namespace {

using Json = nlohmann::ordered_json;

// The object needs an enabled graphic that is a raycast target and must be its own receiver for a
// click or a press. A label whose clicks go to its parent button is thus not a control.
bool takesThePointer(engine::GameObject& object) {
    bool target = false;
    for (auto* graphic : object.getComponents<engine::Graphic>())
        target |= graphic->enabled() && graphic->raycastTarget;
    return target && (engine::pointerReceiver(object, engine::PointerPhase::Click) == &object ||
                      engine::pointerReceiver(object, engine::PointerPhase::Down) == &object);
}

// The control gets what a finger does at its box's centre.
bool reachable(engine::World& world, engine::GameObject& control, const engine::UiRect& box) {
    // The topmost object may be a child, such as a label over its button; it still counts when its
    // click or press is received by the control.
    engine::GameObject* top = engine::hitTest(world, box.center());
    return top && (top == &control ||
                   engine::pointerReceiver(*top, engine::PointerPhase::Click) == &control ||
                   engine::pointerReceiver(*top, engine::PointerPhase::Down) == &control);
}

}  // namespace

Json screenJson(engine::World& world) {
    auto& screen = world.service<engine::UiScreen>();
    Json controls = Json::array(), texts = Json::array();
    for (engine::Canvas* canvas : screen.rootCanvases()) {
        float scale = canvas->scaleFactor();
        engine::walkCanvas(*canvas, [&](const engine::UiNode& node) {
            engine::GameObject& object = node.object;
            std::optional<engine::UiRect> shown = engine::shownPart(node.rect, node.clip);
            // The empty box is a mere placeholder for a fully clipped node; the test of shown
            // below keeps it from being used.
            engine::UiRect box = shown ? shown->scaled(scale) : engine::UiRect{};
            if (shown && node.blocksRaycasts && takesThePointer(object) &&
                reachable(world, object, box))
                controls.push_back({{"path", engine::objectPath(&object)},
                                    {"box", {box.min.x, box.min.y, box.max.x, box.max.y}}});
            // Disabled, empty and fully transparent texts are left out. A font size of 20 on a
            // canvas scaled by 1.5 is reported as 30; the absolute value keeps a mirrored node's
            // size positive.
            if (auto* text = object.getComponent<engine::Text>();
                text && text->enabled() && !text->text.empty() && node.alpha > 0 &&
                text->color.a > 0)
                texts.push_back({{"path", engine::objectPath(&object)},
                                 {"text", text->text},
                                 {"size", text->fontSize * scale * std::abs(node.scale.y)}});
        });
    }
    return {{"size", {screen.size().x, screen.size().y}},
            {"controls", std::move(controls)},
            {"texts", std::move(texts)}};
}

}  // namespace headless
