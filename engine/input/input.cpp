#include "engine/input/input.hpp"

#include <algorithm>
#include <array>

#include "engine/core/scene_tree.hpp"
#include "engine/time/time.hpp"

namespace engine {

namespace {

constexpr std::array<std::string_view, 17> kKeys = {
    "W",         "A", "S", "D", "Up", "Down",   "Left",   "Right", "Space",
    "LeftShift", "F", "E", "C", "M",  "Return", "Escape", "Back"};
enum KeyIndex : std::size_t { W, A, S, D, Up, Down, Left, Right };

constexpr std::array<std::string_view, 2> kAxes = {"Vertical", "Horizontal"};

// Names found by their first letter: the names that share one are few, so a
// look-up compares a name or two where a walk of the list compared them all.
template <std::size_t N>
class NameIndex {
public:
    constexpr explicit NameIndex(const std::array<std::string_view, N>& names) : names_(names) {
        for (std::size_t i = N; i-- > 0;) {
            auto letter = static_cast<unsigned char>(names[i][0]);
            next_[i] = first_[letter];
            first_[letter] = i + 1;
        }
    }
    std::optional<std::size_t> operator()(std::string_view name) const {
        if (name.empty()) return std::nullopt;
        for (std::size_t at = first_[static_cast<unsigned char>(name[0])]; at; at = next_[at - 1])
            if (names_[at - 1] == name) return at - 1;
        return std::nullopt;
    }

private:
    const std::array<std::string_view, N>& names_;
    std::array<std::size_t, 256> first_{};  // by first letter: 1 + the first name's index, or 0
    std::array<std::size_t, N> next_{};     // 1 + the next name with the same letter, or 0
};

constexpr NameIndex keyIndex(kKeys);
constexpr NameIndex axisIndex(kAxes);

}  // namespace

std::span<const std::string_view> Input::keyNames() {
    return kKeys;
}

bool Input::isKey(std::string_view name) {
    return keyIndex(name).has_value();
}

bool Input::isAxis(std::string_view name) {
    return axisIndex(name).has_value();
}

std::uint64_t Input::currentFrame() const {
    return tree_.time().frameCount();
}

const Input::KeyState* Input::key(std::string_view name) const {
    auto index = keyIndex(name);
    return index ? &keys_[*index] : nullptr;
}

bool Input::setKey(std::string_view name, bool down) {
    auto index = keyIndex(name);
    if (!index) return false;
    KeyState& key = keys_[*index];
    if (key.down == down) return true;
    key.down = down;
    // A change made between frames belongs to the frame that comes next; one made
    // during a frame, to the frame after it, so no component sees half of it.
    (down ? key.downFrame : key.upFrame) = currentFrame() + 1;
    return true;
}

bool Input::getKey(std::string_view name) const {
    const KeyState* k = key(name);
    return k && k->down;
}

bool Input::getKeyDown(std::string_view name) const {
    const KeyState* k = key(name);
    return k && k->downFrame == currentFrame();
}

bool Input::getKeyUp(std::string_view name) const {
    const KeyState* k = key(name);
    return k && k->upFrame == currentFrame();
}

bool Input::setAxis(std::string_view name, float value) {
    auto index = axisIndex(name);
    if (!index) return false;
    axes_[*index] = std::clamp(value, -1.f, 1.f);
    return true;
}

void Input::releaseAxis(std::string_view name) {
    if (auto index = axisIndex(name)) axes_[*index].reset();
}

float Input::getAxis(std::string_view name) const {
    auto index = axisIndex(name);
    if (!index) return 0.f;
    return axes_[*index] ? *axes_[*index] : keyAxis(*index);
}

void Input::addLook(glm::vec2 degrees) {
    std::uint64_t frame = currentFrame() + 1;
    if (lookFrame_ != frame) {
        look_ = glm::vec2(0.f);
        lookFrame_ = frame;
    }
    look_ += degrees;
}

glm::vec2 Input::look() const {
    return lookFrame_ == currentFrame() ? look_ : glm::vec2(0.f);
}

float Input::keyAxis(std::size_t axis) const {
    auto pressed = [&](std::size_t a, std::size_t b) { return down(a) || down(b) ? 1.f : 0.f; };
    if (axis == 0) return pressed(W, Up) - pressed(S, Down);
    return pressed(D, Right) - pressed(A, Left);
}

}  // namespace engine
