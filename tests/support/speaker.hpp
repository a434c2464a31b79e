#pragma once

#include "engine/audio/audio_components.hpp"
#include "support/test_world.hpp"

namespace support {

// A new object of `world` with a source of `clip` that waits to be played.
inline engine::AudioSource& speaker(WorldView world, const engine::AudioClip* clip,
                                    float volume = 1) {
    auto* source = world.createObject("speaker")->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    source->volume = volume;
    return *source;
}

}  // namespace support
