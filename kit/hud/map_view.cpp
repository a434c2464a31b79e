/*
 * Places up to three icons on a map each frame, after the updates have run. World positions pass
 * through onMap, which scales them about the map's centre and holds them inside its box. The
 * walker and the mission's vehicle are looked up once at start, while the driven vehicle and the
 * objective are asked for anew each frame.
 */
#include "kit/hud/map_view.hpp"

#include <algorithm>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/transform.hpp"
#include "kit/heading.hpp"
#include "kit/hud/objective.hpp"
#include "kit/vehicles/driving.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

void MapView::describe(engine::ClassBuilder<MapView>& c) {
    c.field("centre", &MapView::centre)
        .field("halfSize", &MapView::halfSize)
        .field("player", &MapView::player)
        .field("vehicle", &MapView::vehicle)
        .field("objective", &MapView::objective);
}

void MapView::start() {
    walker_ = tree().findWithTag("Player");
    mine_ = tree().findObjectOfType<VehicleController>(true);
}

glm::vec2 MapView::onMap(glm::vec3 at) const {
    const engine::RectTransform* box = gameObject().rect();
    // The shorter side counts, so the mapped area is a square that fits the box. With no box or a
    // halfSize of 0 the scale is 0 and every point lands in the middle.
    float half = box ? 0.5f * std::min(box->sizeDelta.x, box->sizeDelta.y) : 0.f;
    float scale = halfSize > 0 ? half / halfSize : 0.f;
    // North (+Z) is up on the map.
    glm::vec2 point = (glm::vec2(at.x, at.z) - centre) * scale;
    // In a 300 by 200 box with halfSize 400, half is 100 and the scale 0.25: a point 600 m east
    // comes to 150 and is held at 100. Each axis is clamped by itself.
    return glm::clamp(point, glm::vec2(-half), glm::vec2(half));
}

void MapView::place(engine::GameObject& icon, glm::vec3 at) const {
    if (engine::RectTransform* box = icon.rect()) box->anchoredPosition = onMap(at);
}

void MapView::lateUpdate() {
    const VehicleController* driven = Driving::of(world()).vehicle();
    if (engine::GameObject* icon = player.get()) {
        const engine::GameObject* body = driven ? &driven->gameObject() : walker_.get();
        if (body) {
            place(*icon, body->transform().position());
            // Headings turn clockwise seen from above; the icon turns counter-clockwise.
            float heading = headingOf(flat(body->transform().forward()));
            // Heading 90, east, becomes -90 about Z, so an icon drawn pointing up points right.
            icon->transform().setLocalRotation(
                glm::angleAxis(glm::radians(-heading), glm::vec3(0, 0, 1)));
        }
    }
    if (engine::GameObject* icon = vehicle.get()) {
        const VehicleController* car = mine_.get();
        // Hidden while he drives it, since the player's icon then stands on the same spot.
        icon->setActive(car && car != driven);
        if (car) place(*icon, car->transform().position());
    }
    if (engine::GameObject* icon = objective.get()) {
        std::optional<Objective> target = Objective::now(world());
        icon->setActive(target.has_value());
        if (target) place(*icon, target->position);
    }
}

}  // namespace kit
