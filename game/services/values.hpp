#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class SettingsStore;
}

namespace game {

// The number of characters of a UTF-8 text (the bytes that start one).
std::size_t characterCount(std::string_view text);

// The pieces of `text` between the separators, empty ones too ("" is one piece).
std::vector<std::string_view> split(std::string_view text, char separator);

// A whole text as a decimal integer (an optional sign, then digits); none for
// anything else, or for a value beyond int's range.
std::optional<int> decimalInteger(std::string_view text);

// Adds `amount` to the stored int `key` (absent: 0), held within int's range so
// that no amount can wrap a count around, and flushes.
void addToStored(engine::SettingsStore& store, std::string_view key, int amount);

}  // namespace game
