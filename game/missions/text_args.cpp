/*
 * Reads a float or a truth value from text, ignoring blanks around it. Text that does not fit as a
 * whole gives an empty optional, never a default value.
 */
#include "game/missions/text_args.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace game {

namespace {

std::string_view trimmed(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char can hold, hence the cast.
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::optional<float> parseFloat(std::string_view text) {
    text = trimmed(text);
    // std::from_chars takes a minus sign but no plus.
    if (text.starts_with('+')) text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early means trailing text, so "12abc" is refused; from_chars also accepts "inf" and
    // "nan", which isfinite turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<bool> parseBool(std::string_view text) {
    text = trimmed(text);
    if (text == "1" || equalsIgnoringCase(text, "true")) return true;
    if (text == "0" || equalsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace game
