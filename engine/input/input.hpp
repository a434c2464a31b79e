#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include <glm/glm.hpp>

namespace engine {

class SceneTree;

// The keyboard and axes of one game instance. Front ends and the headless driver
// set keys between frames; components read them during the next frame. A key's
// down and up edges are seen for exactly that one frame, by every component,
// because each change remembers the frame it belongs to.
class Input {
public:
    explicit Input(SceneTree& tree) : tree_(tree) {}

    // The key names there are: "W", "A", "S", "D", "Up", "Down", "Left", "Right",
    // "Space", "LeftShift", "F", "E", "C", "M", "Return", "Escape", "Back".
    static std::span<const std::string_view> keyNames();
    static bool isKey(std::string_view name);
    // "Vertical" and "Horizontal".
    static bool isAxis(std::string_view name);

    // False, changing nothing, for a name that is not a key.
    bool setKey(std::string_view name, bool down);
    bool getKey(std::string_view name) const;
    bool getKeyDown(std::string_view name) const;
    bool getKeyUp(std::string_view name) const;

    // An axis set here holds its value (clamped to -1..1) until set again or
    // released; otherwise it follows the keys (W/Up and D/Right +1, S/Down and
    // A/Left -1). False for a name that is not an axis.
    bool setAxis(std::string_view name, float value);
    void releaseAxis(std::string_view name);
    float getAxis(std::string_view name) const;

    // A turn of the view, in degrees (x to the right, y up): the mouse or a finger
    // dragged, a stick held. Turns added between frames, or during one, add up for
    // the next frame, and every component sees that frame's sum.
    void addLook(glm::vec2 degrees);
    glm::vec2 look() const;

private:
    struct KeyState {
        bool down = false;
        std::uint64_t downFrame = 0;  // the frame that sees the key go down
        std::uint64_t upFrame = 0;
    };

    std::uint64_t currentFrame() const;
    const KeyState* key(std::string_view name) const;
    bool down(std::size_t key) const { return keys_[key].down; }
    float keyAxis(std::size_t axis) const;

    SceneTree& tree_;
    // The names are few and fixed: each has its slot, found by name many times a frame.
    std::array<KeyState, 17> keys_{};
    std::array<std::optional<float>, 2> axes_{};
    glm::vec2 look_{0.f};
    std::uint64_t lookFrame_ = 0;  // the frame that sees look_
};

}  // namespace engine
