#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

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
    float keyAxis(std::string_view name) const;

    SceneTree& tree_;
    // Looked up by name many times a frame, from a string_view with no copy.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view name) const {
            return std::hash<std::string_view>()(name);
        }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

    ByName<KeyState> keys_;
    ByName<float> axes_;
    glm::vec2 look_{0.f};
    std::uint64_t lookFrame_ = 0;  // the frame that sees look_
};

}  // namespace engine
