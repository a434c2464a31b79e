#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/finger.hpp"

namespace engine {

class SceneTree;

// The fingers on a touch screen, each by the platform's own id for it (a
// pointer id, a touch's number): a Finger of its own from the moment it goes
// down until it comes up, at most kMost at once, so one thumb holds a pedal
// while the other steers or turns the view.
class Touches {
public:
    static constexpr std::size_t kMost = 10;

    explicit Touches(SceneTree& tree) : tree_(tree) {}

    // False, doing nothing, when kMost fingers are down already. An id that is
    // down already (its up was lost) is let go without a click and pressed anew.
    bool down(std::int64_t id, glm::vec2 screenPoint);
    // False, doing nothing, for an id that is not down.
    bool move(std::int64_t id, glm::vec2 screenPoint);
    bool up(std::int64_t id, glm::vec2 screenPoint);
    bool cancel(std::int64_t id);
    // Every finger is let go without a click (the app went to the background).
    void cancelAll();

    bool isDown(std::int64_t id) const;
    std::size_t count() const { return down_.size(); }

private:
    struct Touch {
        std::int64_t id;
        std::unique_ptr<Finger> finger;
    };
    Finger* find(std::int64_t id) const;
    void forget(std::int64_t id);

    SceneTree& tree_;
    std::vector<Touch> down_;
};

}  // namespace engine
