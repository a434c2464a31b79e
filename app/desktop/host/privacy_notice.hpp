#pragma once

#include <string_view>

namespace desktop {

// What this desktop build does with the player's data, in the overlay's language.
std::string_view privacyNotice(bool chinese);

}  // namespace desktop
