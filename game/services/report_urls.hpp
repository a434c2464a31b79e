#pragma once

#include <string>
#include <string_view>

namespace game {

// The install-referrer report to the maker's download tracking at `endpoint`
// (scheme and host): where the install came from, this game's package and, for
// a referrer "from_type", the type. Every value is escaped.
std::string referrerReportUrl(std::string_view endpoint, std::string_view referrer,
                              std::string_view packageId);

// The e-mail report to the maker's collection at `endpoint`, for this game's
// catalogue number. A text with ".xml" in it keeps only what comes before its
// first "."; the address is escaped.
std::string emailReportUrl(std::string_view endpoint, std::string_view mail, int gameNumber);

}  // namespace game
