#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

// One stored value; the alternative is the value's type.
using SettingValue = std::variant<int, float, std::string>;

// Transparent, so a lookup by string_view does not build a std::string. Not noexcept on
// purpose: libstdc++ then keeps each key's hash in its node, and a lookup does not
// rehash the other keys in its bucket.
struct SettingKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const {
        return std::hash<std::string_view>{}(key);
    }
};

using SettingsMap = std::unordered_map<std::string, SettingValue, SettingKeyHash, std::equal_to<>>;
using SettingKeys = std::unordered_set<std::string, SettingKeyHash, std::equal_to<>>;

}  // namespace engine
