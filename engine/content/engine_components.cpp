/*
 * Calls the registration of each engine module in turn. It has to run before content is built,
 * because a component type missing from the registry is reported as unknown and skipped.
 */
#include "engine/content/engine_components.hpp"

#include "engine/animation/animation_components.hpp"
#include "engine/audio/audio_components.hpp"
#include "engine/graphics/graphics_components.hpp"
#include "engine/navigation/navigation_components.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/ui/register_ui.hpp"

namespace engine {

void registerEngineComponents() {
    registerPhysicsComponents();
    registerUiComponents();
    registerAudioComponents();
    registerAnimationComponents();
    registerNavigationComponents();
    registerGraphicsComponents();
}

}  // namespace engine
