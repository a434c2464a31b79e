#include "app/common/components.hpp"

#include "app/demo/demo_counter.hpp"
#include "engine/animation/animation_components.hpp"
#include "engine/audio/audio_components.hpp"
#include "engine/graphics/graphics_components.hpp"
#include "engine/navigation/navigation_components.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/register_ui.hpp"

namespace app {

void registerAllComponents() {
    // The engine's widgets and scene components.
    engine::registerUiComponents();
    engine::registerPhysicsComponents();
    engine::registerGraphicsComponents();
    engine::registerAudioComponents();
    engine::registerAnimationComponents();
    engine::registerNavigationComponents();

    // The game's classes: game::registerComponents() joins here once game/ exists.

    // The placeholder demo content's own class.
    engine::registerComponents<DemoCounter>();
}

}  // namespace app
