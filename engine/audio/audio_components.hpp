#pragma once

#include "engine/audio/audio_events.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_source.hpp"

namespace engine {

// Makes the audio components known to content by name.
void registerAudioComponents();

}  // namespace engine
