#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace headless {

struct Tokens {
    std::vector<std::string> words;  // empty for a blank line or a "#" comment
    std::string error;               // set when the line cannot be split
};

// Splits a command line: blanks separate tokens; double quotes group blanks into
// a token, and inside them \" and \\ stand for a quote and a backslash.
Tokens tokenize(std::string_view line);

}  // namespace headless
