/*
 * Queues sound events in push order; a full list drops its oldest entry, and taking leaves it
 * empty.
 */
#include "engine/audio/audio_events.hpp"

#include <utility>

namespace engine {

void AudioEvents::push(AudioEvent event) {
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back(std::move(event));
}

std::vector<AudioEvent> AudioEvents::take() {
    std::vector<AudioEvent> taken;
    taken.swap(pending_);
    return taken;
}

}  // namespace engine
