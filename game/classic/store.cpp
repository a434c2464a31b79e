/*
 * Handles the coin store's buttons: each press goes through pressed(), which plays the click if a
 * source is set and logs the name, and Close then loads the menu.
 */
#include "game/classic/store.hpp"

#include <string>

#include "engine/core/field_codec.hpp"
#include "engine/log/log.hpp"
#include "engine/world/world_access.hpp"

namespace game {

void store::describe(engine::ClassBuilder<store>& c) {
    c.field("storeclick", &store::storeclick)
        .method("Close", &store::Close)
        .method("Buy1", &store::Buy1)
        .method("Buy2", &store::Buy2)
        .method("Buy3", &store::Buy3);
}

void store::Close() {
    pressed("close");
    loadScene(world(), "Menu");
}

void store::pressed(std::string_view what) {
    if (storeclick) storeclick->play();
    log().info(std::string(what));
}

}  // namespace game
