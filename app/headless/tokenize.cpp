/*
 * Splits one command line into words in a single pass, keeping quoted blanks and reporting an
 * unclosed quote.
 */
#include "app/headless/tokenize.hpp"

namespace headless {

namespace {
bool blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

Tokens tokenize(std::string_view line) {
    Tokens result;
    std::size_t i = 0;
    while (i < line.size() && blank(line[i])) ++i;
    // Only a leading '#' starts a comment; later ones are ordinary characters, as in the word
    // "#Tag".
    if (i < line.size() && line[i] == '#') return result;

    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        std::string word;
        while (i < line.size() && !blank(line[i])) {
            // Quotes may open inside a word: a"b c"d is the one word "ab cd", and a bare pair of
            // quotes gives an empty word.
            if (line[i] != '"') {
                word += line[i++];
                continue;
            }
            ++i;  // the opening quote
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // Before other characters a backslash is kept as it is.
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\'))
                    c = line[i++];
                word += c;
            }
            if (!closed) {
                // Words already split are dropped, so no half command is returned with the error.
                result.words.clear();
                result.error = "a quote is not closed";
                return result;
            }
        }
        result.words.push_back(std::move(word));
    }
    return result;
}

}  // namespace headless
