/*
 * Publishes the share operations by name, so that content can call them on the component.
 */
#include "game/services/share.hpp"

#include "engine/core/field_codec.hpp"

namespace game {

void Share::describe(engine::ClassBuilder<Share>& c) {
    c.method("ShareNow", &Share::ShareNow)
        .method("ShareFb", &Share::ShareFb)
        .method("ShareWhatsApp", &Share::ShareWhatsApp);
}

}  // namespace game
