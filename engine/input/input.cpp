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

}  // namespace

std::span<const std::string_view> Input::keyNames() {
    return kKeys;
}

bool Input::isKey(std::string_view name) {
    return std::find(kKeys.begin(), kKeys.end(), name) != kKeys.end();
}

bool Input::isAxis(std::string_view name) {
    return name == "Vertical" || name == "Horizontal";
}

std::uint64_t Input::currentFrame() const {
    return tree_.time().frameCount();
}

bool Input::setKey(std::string_view name, bool down) {
    if (!isKey(name)) return false;
    auto it = keys_.try_emplace(std::string(name)).first;
    KeyState& key = it->second;
    if (key.down == down) return true;
    key.down = down;
    // A change made between frames belongs to the frame that comes next; one made
    // during a frame, to the frame after it, so no component sees half of it.
    (down ? key.downFrame : key.upFrame) = currentFrame() + 1;
    return true;
}

bool Input::getKey(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second.down;
}

bool Input::getKeyDown(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second.downFrame == currentFrame();
}

bool Input::getKeyUp(std::string_view name) const {
    auto it = keys_.find(name);
    return it != keys_.end() && it->second.upFrame == currentFrame();
}

bool Input::setAxis(std::string_view name, float value) {
    if (!isAxis(name)) return false;
    axes_[std::string(name)] = std::clamp(value, -1.f, 1.f);
    return true;
}

void Input::releaseAxis(std::string_view name) {
    if (auto it = axes_.find(name); it != axes_.end()) axes_.erase(it);
}

float Input::getAxis(std::string_view name) const {
    if (auto it = axes_.find(name); it != axes_.end()) return it->second;
    return keyAxis(name);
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

float Input::keyAxis(std::string_view name) const {
    auto pressed = [&](std::string_view a, std::string_view b) {
        return getKey(a) || getKey(b) ? 1.f : 0.f;
    };
    if (name == "Vertical") return pressed("W", "Up") - pressed("S", "Down");
    if (name == "Horizontal") return pressed("D", "Right") - pressed("A", "Left");
    return 0.f;
}

}  // namespace engine
