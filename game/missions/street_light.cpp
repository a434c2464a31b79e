/*
 * Answers collisions with objects tagged "Vehicle" by adding a rigid body if the light has none;
 * later hits are logged but add no second body.
 */
#include "game/missions/street_light.hpp"

#include "engine/core/game_object.hpp"
#include "engine/log/log.hpp"
#include "engine/physics/contact.hpp"
#include "engine/physics/rigidbody.hpp"

namespace game {

void streetlight::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->compareTag("Vehicle")) return;
    log().info("streetlight");
    if (!getComponent<engine::Rigidbody>()) gameObject().addComponent<engine::Rigidbody>();
}

}  // namespace game
