#pragma once

#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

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
    void flush() { out_.flush(); }

private:
    std::ostream& out_;
    const engine::Time* time_ = nullptr;
};

// Numbers that are exactly a float (what components hold) are written as the
// float's shortest text, 0.1 rather than 0.10000000149011612.
void tidyNumbers(nlohmann::ordered_json& value);

}  // namespace headless
