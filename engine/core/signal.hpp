#pragma once

#include <functional>
#include <vector>

namespace engine {

// A list of listeners. Emitting walks a snapshot, so a listener may connect or
// disconnect others while it runs.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id connect(Listener listener) {
        listeners_.push_back({nextId_, std::move(listener)});
        return nextId_++;
    }
    void disconnect(Id id) {
        std::erase_if(listeners_, [id](const auto& e) { return e.id == id; });
    }
    void emit(Args... args) const {
        auto snapshot = listeners_;
        for (auto& entry : snapshot) entry.listener(args...);
    }
    bool empty() const { return listeners_.empty(); }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Id nextId_ = 1;
};

}  // namespace engine
