/*
 * Compares the JSON lines writer byte for byte with nlohmann's own dump of the same fields. Both
 * helpers take the same type and fields, one building the line through the library and the other
 * through JsonLines.
 */
#include "app/headless/json_lines.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using OrderedJson = nlohmann::ordered_json;

// What a line must be: the fields after "t" and "type", as nlohmann's dump writes them,
// invalid UTF-8 replaced.
std::string expectedLine(std::string_view type, const OrderedJson& fields) {
    OrderedJson line = {{"t", 0.0}, {"type", type}};
    // Assigning to a key that exists changes its value but not its place, which is the rule the
    // last test is about.
    for (const auto& [key, value] : fields.items()) line[key] = value;
    // The replace handler writes U+FFFD for bad bytes, where the default would throw.
    return line.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) + "\n";
}

std::string writtenLine(std::string_view type, const OrderedJson& fields) {
    std::ostringstream out;
    headless::JsonLines(out).write(type, fields);
    return out.str();
}

TEST(JsonLines, EveryTextIsWrittenAsTheDumpWritesIt) {
    const std::vector<std::string> texts = {
        "", "plain", "quote \" and \\ backslash", "\n\t\r\b\f and \x01\x1f", "\x7f",
        "赋值自身instance", "<color=#005aff> é ü </color>", "\xF0\x9F\x98\x80 emoji",
        // Not UTF-8: lone and truncated sequences, overlong forms, surrogates, past U+10FFFF.
        "\x80", "a\xC3", "\xE4\xB8", "\xF0\x9F\x98", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80",
        "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x8F\xBF\xBF", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
        "\xE4\xB8\x41", "\xFF", "ok\xE4\xB8\xADok"};
    for (const auto& text : texts) {
        // The text serves as a value, a key, a list item and a nested value, so escaping is
        // checked in each position.
        const OrderedJson fields = {{"text", text},
                                    {text, 1},
                                    {"list", {text, 0.5, nullptr, true}},
                                    {"object", {{"inner", text}}}};
        EXPECT_EQ(writtenLine("log", fields), expectedLine("log", fields))
            << OrderedJson(text).dump(-1, ' ', true, OrderedJson::error_handler_t::replace);
    }
}

TEST(JsonLines, FieldsNamedLikeTheHeadKeepItsPlaces) {
    // For the first case the line is t, type "other", a; for the second it is t 5, type "log", b.
    for (const OrderedJson& fields :
         {OrderedJson{{"a", 1}, {"type", "other"}}, OrderedJson{{"t", 5}, {"b", 2}}}) {
        EXPECT_EQ(writtenLine("log", fields), expectedLine("log", fields)) << fields.dump();
    }
}

}  // namespace
