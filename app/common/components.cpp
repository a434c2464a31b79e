#include "app/common/components.hpp"

#include "engine/animation/animation_components.hpp"
#include "engine/audio/audio_components.hpp"
#include "engine/graphics/graphics_components.hpp"
#include "engine/navigation/navigation_components.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/register_ui.hpp"
#include "game/game_components.hpp"

namespace app {

void registerAllComponents() {
    // The engine's widgets and scene components.
    engine::registerUiComponents();
    engine::registerPhysicsComponents();
    engine::registerGraphicsComponents();
    engine::registerAudioComponents();
    engine::registerAnimationComponents();
    engine::registerNavigationComponents();

    // The game's classes.
    game::registerComponents();
}

}  // namespace app
