#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/settings/setting_values.hpp"

namespace engine {

// The snapshot file, all integers little-endian:
//   "CMSET" u8 version                       header
//   u32 count, then per entry:
//     u8 type (0 int, 1 float, 2 text), u32 key size, key bytes,
//     int: i32 | float: IEEE-754 bits u32 | text: u32 size, bytes
//   u32 CRC-32 of every byte before it       so a torn or damaged file is caught
// Keys are written in byte order, so equal contents give equal files.
std::string encodeSnapshot(const SettingsMap& values);

// Nothing if the bytes are not a whole, undamaged snapshot of a version we read.
std::optional<SettingsMap> decodeSnapshot(std::string_view bytes);

}  // namespace engine
