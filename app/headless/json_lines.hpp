#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace engine {
class Time;
}

namespace headless {

// The protocol's output: one JSON object a line, each with "t" (real seconds
// since the run started) and "type" first.
class JsonLines {
public:
    explicit JsonLines(std::ostream& out) : out_(out) {}

    // The clock "t" reads; before there is one, "t" is 0.
    void follow(const engine::Time& time) { time_ = &time; }

    void write(std::string_view type,
               nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    // The same line for fields that are all texts, made without a JSON value:
    // the log's lines, which come by the thousand.
    using Text = std::pair<std::string_view, std::string_view>;
    void writeTexts(std::string_view type, std::initializer_list<Text> fields);
    void flush() { out_.flush(); }

private:
    double now() const;
    std::string begin(std::string_view type);  // the line up to its first field

    std::ostream& out_;
    const engine::Time* time_ = nullptr;
    double lastT_ = 0;
    std::string lastTText_;
};

// Numbers that are exactly a float (what components hold) are written as the
// float's shortest text, 0.1 rather than 0.10000000149011612.
void tidyNumbers(nlohmann::ordered_json& value);

}  // namespace headless
