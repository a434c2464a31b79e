/*
 * Converts single JSON values to typed fields without coercion, reporting a mismatch by return
 * value instead of an exception, and shortens values for error texts.
 */
#include "game/bridge/json_fields.hpp"

#include <cstdint>
#include <limits>

namespace game {

using nlohmann::json;

bool readValue(const json& value, bool& out) {
    if (!value.is_boolean()) return false;
    out = value.get<bool>();
    return true;
}

bool readValue(const json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

bool readValue(const json& value, int& out) {
    // The library stores non-negative parsed integers as unsigned, so they are compared in 64 bits
    // before narrowing: 3000000000 exceeds 2147483647 and is refused.
    if (value.is_number_unsigned()) {
        auto n = value.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(n);
        return true;
    }
    // Refuses fractions, and 1.0 as well, since it is stored as a float.
    if (!value.is_number_integer()) return false;
    auto n = value.get<std::int64_t>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(n);
    return true;
}

std::string shortDump(const json& value) {
    constexpr std::size_t limit = 60;
    // The replace handler keeps dump from throwing on invalid UTF-8.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    if (text.size() > limit) text = text.substr(0, limit) + "...";
    return text;
}

}  // namespace game
