/*
 * Small text and number helpers, plus one guarded update of a stored count. The pieces returned by
 * the splitter are views into the caller's text, which must outlive them.
 */
#include "game/services/values.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "engine/settings/settings_store.hpp"

namespace game {

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t from = 0;;) {
        std::size_t cut = text.find(separator, from);
        // "a,,b" gives "a", "" and "b"; a trailing separator adds an empty last piece.
        pieces.push_back(text.substr(from, cut == std::string_view::npos ? cut : cut - from));
        if (cut == std::string_view::npos) return pieces;
        from = cut + 1;
    }
}

std::optional<int> decimalInteger(std::string_view text) {
    // std::from_chars takes a minus but no plus. Without the second test "+-5" would be read as
    // -5.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

void addToStored(engine::SettingsStore& store, std::string_view key, int amount) {
    // Summing in 64 bits keeps the addition itself from overflowing before the clamp.
    std::int64_t sum = std::int64_t(store.getInt(key)) + amount;
    sum = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                   std::numeric_limits<int>::max());
    store.setInt(key, static_cast<int>(sum));
    store.flush();
}

}  // namespace game
