/*
 * Gives each touch id a Finger of its own and passes presses, moves and releases on to it. An id
 * is in the list just while it is down, so looking it up is also the test for that.
 */
#include "engine/ui/touches.hpp"

#include <algorithm>

namespace engine {

Finger* Touches::find(std::int64_t id) const {
    auto it = std::find_if(down_.begin(), down_.end(), [id](const Touch& t) { return t.id == id; });
    return it == down_.end() ? nullptr : it->finger.get();
}

bool Touches::isDown(std::int64_t id) const {
    return find(id) != nullptr;
}

// A lifted finger hovers over nothing.
void Touches::forget(std::int64_t id) {
    std::erase_if(down_, [id](const Touch& t) { return t.id == id; });
}

bool Touches::down(std::int64_t id, glm::vec2 screenPoint) {
    Finger* finger = find(id);
    if (finger) {
        finger->cancel();
    } else {
        // The cap holds for new ids alone: with ten down, one of those ten can still be pressed
        // anew.
        if (down_.size() >= kMost) return false;
        finger = down_.emplace_back(Touch{id, std::make_unique<Finger>(tree_)}).finger.get();
    }
    finger->press(screenPoint);
    return true;
}

bool Touches::move(std::int64_t id, glm::vec2 screenPoint) {
    Finger* finger = find(id);
    if (finger) finger->move(screenPoint);
    return finger;
}

bool Touches::up(std::int64_t id, glm::vec2 screenPoint) {
    Finger* finger = find(id);
    if (!finger) return false;
    finger->release(screenPoint);
    // Both calls must come before forget, which destroys the Finger this pointer refers to.
    finger->cancel();
    forget(id);
    return true;
}

bool Touches::cancel(std::int64_t id) {
    Finger* finger = find(id);
    if (!finger) return false;
    finger->cancel();
    forget(id);
    return true;
}

void Touches::cancelAll() {
    for (const Touch& touch : down_) touch.finger->cancel();
    down_.clear();
}

}  // namespace engine
