#include "engine/host/host.hpp"

namespace engine {

void HostCallQueue::post(HostCall call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<HostCall> HostCallQueue::take() {
    std::lock_guard lock(mutex_);
    std::vector<HostCall> taken(std::make_move_iterator(calls_.begin()),
                                std::make_move_iterator(calls_.end()));
    calls_.clear();
    return taken;
}

bool HostCallQueue::empty() const {
    std::lock_guard lock(mutex_);
    return calls_.empty();
}

}  // namespace engine
