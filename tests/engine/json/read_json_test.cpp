/*
 * Runs two JSON readers over the same texts: readJson, which builds an nlohmann value, and
 * JsonReader, which builds a document. Accepted texts are compared by their printed form and
 * refused ones by their error, so both must agree on values, limits and wording. Where nlohmann's
 * own parser can judge a text it serves as the reference. The corpus test needs a folder beside
 * the repository and is skipped without it; the others carry their texts with them.
 */
#include "engine/json/read_json.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace engine {
namespace {

// Repeats the opening and closing pieces depth times around the inner text. A piece may open more
// than one level: 32 times an object holding an array is 64 levels deep.
std::string nested(int depth, std::string_view open, std::string_view inner,
                   std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += inner;
    for (int i = 0; i < depth; ++i) text += close;
    return text;
}

// Binary mode keeps line ends and odd bytes as they are on disk, since the corpus holds ill-formed
// text on purpose.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The document reader takes and refuses what readJson does, with the same value or error.
void expectTheDocumentAgrees(std::string_view text, const JsonLimits& limits = {}) {
    const auto tree = readJson(text, limits);
    const auto document = JsonReader().readDocument(text, limits);
    // Stops here if only one reader accepted the text, because the lines below read a value that
    // the other would not have. It ends this helper only, and the calling test goes on.
    ASSERT_EQ(static_cast<bool>(document), static_cast<bool>(tree)) << document.error;
    // Printed text is stricter than comparing values: nlohmann holds 1 and 1.0 equal, but prints
    // them differently.
    if (tree)
        EXPECT_EQ(document.document->root().toJson().dump(), tree.value->dump());
    else
        EXPECT_EQ(document.error, tree.error);
}

TEST(ReadJson, JsonTestSuiteParsingCases) {
    // The repository sits beside the shared corpora: <top>/main and <top>/shared.
    const auto repository = std::filesystem::path(__FILE__).parent_path() / "../../..";
    const auto folder = repository / "../shared/corpora/json-test-suite/test_parsing";
    if (!std::filesystem::is_directory(folder)) {
        GTEST_SKIP() << "JSONTestSuite corpus not found at " << folder;
    }
    int mustParse = 0;
    int mustFail = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        JsonReadResult result;
        // Bad input must come back as an error in the result; an exception would end the whole
        // test at that file.
        ASSERT_NO_THROW(result = readJson(readFile(entry.path())));
        // The prefix of the file name says what is expected: y_ must parse and n_ must fail. Other
        // names bind the reader to neither, only to the comparisons below.
        if (name.starts_with("y_")) {
            ++mustParse;
            EXPECT_TRUE(result) << result.error;
            EXPECT_TRUE(result.error.empty());
        } else if (name.starts_with("n_")) {
            ++mustFail;
            EXPECT_FALSE(result);
            EXPECT_NE(result.error.find("line "), std::string::npos) << result.error;
        }
        // Every case, those left to the reader included: what nlohmann's parser makes of it,
        // but for the limits it does not know (nesting) or reads past (a NUL ends its text).
        const auto reference = nlohmann::json::parse(readFile(entry.path()), nullptr, false);
        expectTheDocumentAgrees(readFile(entry.path()));
        if (result) {
            EXPECT_EQ(result.value->dump(), reference.dump());
        } else if (result.error.find("deeper than") == std::string::npos &&
                   result.error.find("NUL byte") == std::string::npos) {
            EXPECT_TRUE(reference.is_discarded()) << reference.dump();
        }
    }
    // Without these floors an empty or half-copied folder would pass, as the loop would have
    // little or nothing to check.
    EXPECT_GT(mustParse, 90);
    EXPECT_GT(mustFail, 150);
}

TEST(ReadJson, KeepsParsedValue) {
    const auto result = readJson(R"({"name": "depot", "coins": [1, 2.5, -3], "open": true})");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(*result.value,
              (nlohmann::json{{"name", "depot"}, {"coins", {1, 2.5, -3}}, {"open", true}}));
    // Types and repeats as nlohmann's parser has them, whichever reader took the text.
    struct Case {
        std::string text, printed;
    };
    // A repeated key keeps its last value and keys print in sorted order. One past the largest
    // unsigned 64-bit integer turns into a floating-point number, 1e-400 underflows to 0.0, and a
    // leading byte-order mark is skipped.
    const Case cases[] = {
        {R"({"b": 1, "a": 2, "b": 3})", R"({"a":2,"b":3})"},
        {R"({"b": {"y": [], "x": 1, "y": {"q": 1, "p": 2}}, "ab": 0, "a": [{"d": 1, "c": 2}]})",
         R"({"a":[{"c":2,"d":1}],"ab":0,"b":{"x":1,"y":{"p":2,"q":1}}})"},
        {"[1, -1, 1.0, 18446744073709551615, 18446744073709551616, 1e-400]",
         "[1,-1,1.0,18446744073709551615,1.8446744073709552e+19,0.0]"},
        {"\xEF\xBB\xBF[\"byte-order mark\"]", R"(["byte-order mark"])"},
        {R"(["\u0000", "\ud83d\ude00"])", "[\"\\u0000\",\"\xF0\x9F\x98\x80\"]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto read = readJson(c.text);
        ASSERT_TRUE(read) << read.error;
        EXPECT_EQ(read.value->dump(), c.printed);
        EXPECT_EQ(read.value->dump(), nlohmann::json::parse(c.text).dump());
        expectTheDocumentAgrees(c.text);
    }
}

TEST(ReadJson, DepthCap) {
    struct Case {
        std::string text;
        int maxDepth;
        bool accepted;
    };
    // The cap is the deepest level allowed, so 64 passes and 65 does not. In the fourth case the
    // inner [] adds a level to 32 * 2, making 65. A bare number has depth 0 and passes even a cap
    // of 0.
    const Case cases[] = {
        {nested(64, "[", "", "]"), 64, true},
        {nested(65, "[", "", "]"), 64, false},
        {nested(32, R"({"a":[)", "1", "]}"), 64, true},
        {nested(32, R"({"a":[)", "[]", "]}"), 64, false},
        {"[[1], [2], [[3]]]", 3, true},  // siblings do not add up
        {"[[[3]]]", 2, false},
        {R"(["[[[{{{", "]]]"])", 1, true},  // brackets in strings do not count
        {R"(["\"[[[", "\\", "[[["])", 1, true},
        {R"(["\\"], [[]])", 1, false},  // an escaped backslash does not hide the closing quote
        {"7", 0, true},
        {"[]", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40) + " at depth cap " + std::to_string(c.maxDepth));
        const auto result = readJson(c.text, {.maxDepth = c.maxDepth});
        EXPECT_EQ(static_cast<bool>(result), c.accepted) << result.error;
        expectTheDocumentAgrees(c.text, {.maxDepth = c.maxDepth});
    }
}

// The third text never closes its brackets, yet the error must name the depth and not the missing
// end: the cap has to act while reading, before nesting this deep can use up the stack.
TEST(ReadJson, VeryDeepInputIsRejectedBeforeBuilding) {
    for (const auto& text : {nested(100000, "[", "", "]"), nested(100000, R"({"k":)", "0", "}"),
                             std::string(100000, '[')}) {
        const auto result = readJson(text);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error.find("parse error at line 1, column "), 0u) << result.error;
        EXPECT_NE(result.error.find("deeper than 64"), std::string::npos) << result.error;
        expectTheDocumentAgrees(text);
    }
}

TEST(ReadJson, SizeCap) {
    const std::string text = R"(["0123456789"])";  // 14 bytes
    // The limit is inclusive: a text of exactly maxBytes is read, and one byte less refuses it.
    EXPECT_TRUE(readJson(text, {.maxBytes = text.size()}));
    const auto result = readJson(text, {.maxBytes = text.size() - 1});
    EXPECT_FALSE(result);
    EXPECT_EQ(result.error, "text is 14 bytes, over the limit of 13");
    expectTheDocumentAgrees(text, {.maxBytes = text.size() - 1});
}

TEST(ReadJson, ErrorsNamePositionAndCause) {
    struct Case {
        std::string text;
        std::string position;
        std::string cause;
    };
    // Columns count from 1 and point to where reading failed, which may be past the cause. After
    // the lone C3 byte in column 6 the error is at the quote in column 7, and 1e999 is reported at
    // its last digit, column 6. The NUL case passes its length, 8, since a plain literal would end
    // at the NUL.
    const Case cases[] = {
        {"{\n  \"a\" 1\n}", "line 2, column 7", "expected ':'"},
        {"[1, 2]\n  x", "line 2, column 3", "expected end of input"},
        {"[1,\n  ]", "line 2, column 3", "unexpected ']'"},
        {"[\"caf\xC3\"]", "line 1, column 7", "ill-formed UTF-8"},
        {R"(["\uD800"])", "line 1, column 9", "surrogate"},
        {"", "line 1, column 1", "unexpected end of input"},
        {std::string("[1]\0junk", 8), "line 1, column 4", "NUL byte"},
        {"[0,\n 1e999]", "line 2, column 6", "number overflow parsing '1e999'"},
        {"[\n[[\n[]]]]", "line 3, column 1", "deeper than 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto result = readJson(c.text, {.maxDepth = 3});
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error.find("parse error at " + c.position + ": "), 0u) << result.error;
        EXPECT_NE(result.error.find(c.cause), std::string::npos) << result.error;
    }
}

TEST(ReadJson, ErrorTextIsAsciiEvenForBytesThatAreNotUtf8) {
    // C3 opens a two-byte sequence, but 28 is a plain bracket and cannot continue it.
    const auto result = readJson("[\"caf\xC3\x28\"]");
    ASSERT_FALSE(result);
    EXPECT_NE(result.error.find("\\xC3"), std::string::npos) << result.error;
    EXPECT_TRUE(std::all_of(result.error.begin(), result.error.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // By default dump() throws on strings that are not UTF-8, so an error quoting the raw byte
    // could not be sent on as JSON.
    EXPECT_NO_THROW(nlohmann::json(result.error).dump());
}

}  // namespace
}  // namespace engine
