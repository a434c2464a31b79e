#pragma once

#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>

namespace desktop {

// Values made on demand and kept while they are used: one not asked for in
// `idleFrames` frames is dropped, so what a changing screen once needed does
// not pile up.
template <class Key, class Value, class Hash = std::hash<Key>>
class FrameCache {
public:
    explicit FrameCache(std::uint64_t idleFrames) : idleFrames_(idleFrames) {}

    // The value for `key`, made by `make()` when there is none.
    template <class Make>
    Value& get(const Key& key, Make&& make) {
        auto it = entries_.find(key);
        if (it == entries_.end()) it = entries_.emplace(key, Entry{make(), frame_}).first;
        it->second.lastUsed = frame_;
        return it->second.value;
    }

    void endFrame() {
        ++frame_;
        for (auto it = entries_.begin(); it != entries_.end();)
            it = frame_ - it->second.lastUsed > idleFrames_ ? entries_.erase(it) : std::next(it);
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Value value;
        std::uint64_t lastUsed;
    };
    std::uint64_t idleFrames_;
    std::uint64_t frame_ = 0;
    std::unordered_map<Key, Entry, Hash> entries_;
};

}  // namespace desktop
