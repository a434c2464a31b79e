/*
 * Registers AudioSource alone; the mixer and the event list are tree services.
 */
#include "engine/audio/audio_components.hpp"

namespace engine {

void registerAudioComponents() {
    registerComponents<AudioSource>();
}

}  // namespace engine
