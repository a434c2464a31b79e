#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace game {

// Reads one value of a host record into a field of the record's type. Each
// returns false, leaving `out` untouched, when the value does not fit: the
// host's records are typed, and a text where a number belongs is an error.
bool readValue(const nlohmann::json& value, bool& out);
bool readValue(const nlohmann::json& value, std::string& out);
bool readValue(const nlohmann::json& value, int& out);  // a whole number in int range

// A value as JSON text for an error line, cut to a few dozen characters.
std::string shortDump(const nlohmann::json& value);

}  // namespace game
