/*
 * Checks how a script line is split into words, with quotes, escapes and comments. A result
 * carries words and an error text: the error is empty on success, and the words are empty on
 * failure.
 */
#include "app/headless/tokenize.hpp"

#include <gtest/gtest.h>

namespace {

using headless::tokenize;
using Words = std::vector<std::string>;

TEST(Tokenize, SplitsQuotesAndEscapes) {
    struct Case {
        std::string line;
        Words words;
    };
    // A backslash escapes only a quote or another backslash in these cases, so \n stays two
    // characters. Quotes may open mid-word, making x"a b"y one word, and "" yields an empty word.
    // A # starts a comment at the head of a line but belongs to the word in #Player.
    const std::vector<Case> cases = {
        {"wait 1", {"wait", "1"}},
        {"  tap \t MainPanel/playBtn  ", {"tap", "MainPanel/playBtn"}},
        {"set string Name \"Li Lei\"", {"set", "string", "Name", "Li Lei"}},
        {R"(host callChannel "{\"a\": \"b\\c\"}")", {"host", "callChannel", R"({"a": "b\c"})"}},
        {R"(call X Say "")", {"call", "X", "Say", ""}},
        {R"(x"a b"y)", {"xa by"}},
        {R"("\n stays")", {R"(\n stays)"}},
        {"show #Player", {"show", "#Player"}},
        {"wait 1\r", {"wait", "1"}},
        {"call X Say 你好", {"call", "X", "Say", "你好"}},
        {"", {}},
        {"   ", {}},
        {"# a comment \"unclosed", {}},
        {"   # indented comment", {}},
    };
    for (const auto& c : cases) {
        auto tokens = tokenize(c.line);
        EXPECT_EQ(tokens.words, c.words) << c.line;
        EXPECT_EQ(tokens.error, "") << c.line;
    }
}

TEST(Tokenize, UnclosedQuoteIsAnError) {
    // In the second line the last quote is escaped, so it does not close the text.
    for (const char* line : {"set string K \"open", R"(call X Say "ends in \")"}) {
        auto tokens = tokenize(line);
        EXPECT_FALSE(tokens.error.empty()) << line;
        EXPECT_TRUE(tokens.words.empty()) << line;
    }
}

}  // namespace
