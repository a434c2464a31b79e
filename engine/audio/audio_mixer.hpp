#pragma once

#include <algorithm>

namespace engine {

// What the listener hears of a game instance: every source's volume is scaled by it.
class AudioMixer {
public:
    float listenerVolume() const { return listenerVolume_; }
    void setListenerVolume(float volume) { listenerVolume_ = std::clamp(volume, 0.f, 1.f); }

private:
    float listenerVolume_ = 1.f;
};

}  // namespace engine
