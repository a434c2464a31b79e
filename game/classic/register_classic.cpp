/*
 * Registers the seven component classes of the classic scenes in one call; a new component of
 * these scenes has to join the list to be found by name.
 */
#include "game/classic/register_classic.hpp"

#include "engine/core/class_info.hpp"
#include "game/classic/gun_selection.hpp"
#include "game/classic/level_selection.hpp"
#include "game/classic/loading_scene.hpp"
#include "game/classic/menu.hpp"
#include "game/classic/store.hpp"

namespace game {

void registerClassicComponents() {
    engine::registerComponents<Menu, LevelSelection, Loadingscene, loadRotater, LoadingWheel,
                               GunSelection, store>();
}

}  // namespace game
