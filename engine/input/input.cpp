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

template <std::size_t N>
std::optional<std::size_t> indexOf(const std::array<std::string_view, N>& names,
                                   std::string_view name) {
    // The first letter tells most names apart before any text is compared.
    for (std::size_t i = 0; i < N; ++i)
        if (!name.empty() && names[i][0] == name[0] && names[i] == name) return i;
    return std::nullopt;
}

}  // namespace

std::span<const std::string_view> Input::keyNames() {
    return kKeys;
}

bool Input::isKey(std::string_view name) {
    return indexOf(kKeys, name).has_value();
}

bool Input::isAxis(std::string_view name) {
    return indexOf(kAxes, name).has_value();
}

std::uint64_t Input::currentFrame() const {
    return tree_.time().frameCount();
}

const Input::KeyState* Input::key(std::string_view name) const {
    auto index = indexOf(kKeys, name);
    return index ? &keys_[*index] : nullptr;
}

bool Input::setKey(std::string_view name, bool down) {
    auto index = indexOf(kKeys, name);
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
    auto index = indexOf(kAxes, name);
    if (!index) return false;
    axes_[*index] = std::clamp(value, -1.f, 1.f);
    return true;
}

void Input::releaseAxis(std::string_view name) {
    if (auto index = indexOf(kAxes, name)) axes_[*index].reset();
}

float Input::getAxis(std::string_view name) const {
    auto index = indexOf(kAxes, name);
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
