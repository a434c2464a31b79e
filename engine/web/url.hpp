#pragma once

#include <string>
#include <string_view>

namespace engine {

// A text as it may stand in a URL's query or path segment: unreserved
// characters as they are, every other byte as %XX, so no text can add a
// parameter, a path or a fragment of its own.
std::string percentEncoded(std::string_view text);

}  // namespace engine
