#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A listener's tie to its signal: disconnects when it goes, so a listener kept
// by a component ends with it. The signal must outlive it.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : disconnect_(std::move(disconnect)) {}
    ~Connection() { reset(); }
    Connection(Connection&& other) noexcept : disconnect_(std::exchange(other.disconnect_, {})) {}
    Connection& operator=(Connection&& other) noexcept {
        reset();
        disconnect_ = std::exchange(other.disconnect_, {});
        return *this;
    }
    void reset() {
        if (auto disconnect = std::exchange(disconnect_, {})) disconnect();
    }

private:
    std::function<void()> disconnect_;
};

// A list of listeners. Emitting walks a snapshot, so a listener may connect or
// disconnect others while it runs.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Id = int;

    Id connect(Listener listener) {
        listeners_.push_back({nextId_, std::make_shared<const Listener>(std::move(listener))});
        return nextId_++;
    }
    [[nodiscard]] Connection scoped(Listener listener) {
        return Connection([this, id = connect(std::move(listener))] { disconnect(id); });
    }
    void disconnect(Id id) {
        std::erase_if(listeners_, [id](const auto& e) { return e.id == id; });
    }
    void emit(Args... args) const {
        // The snapshot shares the listeners rather than copying them; a lone one
        // (the log's sink, as a rule) needs no list at all.
        if (listeners_.size() == 1) {
            auto listener = listeners_.front().listener;
            (*listener)(args...);
            return;
        }
        auto snapshot = listeners_;
        for (auto& entry : snapshot) (*entry.listener)(args...);
    }
    bool empty() const { return listeners_.empty(); }

private:
    struct Entry {
        Id id;
        std::shared_ptr<const Listener> listener;
    };
    std::vector<Entry> listeners_;
    Id nextId_ = 1;
};

}  // namespace engine
