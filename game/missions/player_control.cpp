#include "game/missions/player_control.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/time/time.hpp"
#include "engine/world/world_access.hpp"

namespace game {

void PlayerControl::describe(engine::ClassBuilder<PlayerControl>& c) {
    c.field("speed", &PlayerControl::speed)
        .field("walk", &PlayerControl::walk)
        .field("run", &PlayerControl::run);
}

namespace {

constexpr float kLookAhead = 2;       // where the ground is felt for
constexpr float kGroundSearch = 100;  // how far down
constexpr float kRayStart = 1;        // above the feet, so a rise ahead is found

}  // namespace

void PlayerControl::update() {
    auto& input = tree().service<engine::Input>();
    float dt = static_cast<float>(tree().time().deltaTime());
    speed = input.getKey("LeftShift") ? walk * run : walk;
    engine::Transform& t = transform();
    glm::vec3 step =
        (t.forward() * input.getAxis("Vertical") + t.right() * input.getAxis("Horizontal")) *
        speed * dt;
    t.setPosition(t.position() + step);

    // Without ground ahead the walker keeps its height.
    glm::vec3 ahead = t.position() + t.forward() * kLookAhead + glm::vec3(0, kRayStart, 0);
    engine::RaycastHit hit;
    if (physicsOf(world()).raycast(ahead, glm::vec3(0, -1, 0), kGroundSearch, hit)) {
        glm::vec3 p = t.position();
        t.setPosition({p.x, hit.point.y, p.z});
    }
}

}  // namespace game
