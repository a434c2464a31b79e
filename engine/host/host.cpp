/*
 * Holds the host's calls under one mutex until the game takes them all, in posting order. A post
 * past either limit is dropped and counted.
 */
#include "engine/host/host.hpp"

#include <utility>

namespace engine {

namespace {

std::size_t sizeOf(const HostCall& call) {
    return call.object.size() + call.method.size() + (call.argument ? call.argument->size() : 0);
}

}  // namespace

bool HostCallQueue::post(HostCall call) {
    const std::size_t size = sizeOf(call);
    std::lock_guard lock(mutex_);
    // bytes_ never exceeds limits_.bytes, so the subtraction cannot wrap, whereas bytes_ + size
    // might.
    if (calls_.size() >= limits_.calls || size > limits_.bytes - bytes_) {
        ++refused_;
        return false;
    }
    // Uses the size measured earlier, since the move below may empty the texts.
    bytes_ += size;
    calls_.push_back(std::move(call));
    return true;
}

std::vector<HostCall> HostCallQueue::take() {
    std::lock_guard lock(mutex_);
    std::vector<HostCall> taken(std::make_move_iterator(calls_.begin()),
                                std::make_move_iterator(calls_.end()));
    calls_.clear();
    bytes_ = 0;
    return taken;
}

std::size_t HostCallQueue::takeRefused() {
    std::lock_guard lock(mutex_);
    return std::exchange(refused_, 0);
}

bool HostCallQueue::empty() const {
    std::lock_guard lock(mutex_);
    return calls_.empty();
}

}  // namespace engine
