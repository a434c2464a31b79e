#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"

namespace support {

// What one run of the headless driver printed, and ways to look at it.
struct DriverRun {
    int status = -1;
    std::vector<nlohmann::json> lines;
    std::string err;

    std::vector<nlohmann::json> ofType(const std::string& type) const {
        std::vector<nlohmann::json> found;
        for (const auto& l : lines)
            if (l.value("type", "") == type) found.push_back(l);
        return found;
    }
    std::vector<std::string> logTexts() const {
        std::vector<std::string> texts;
        for (const auto& l : ofType("log")) texts.push_back(l["text"]);
        return texts;
    }
    bool logged(const std::string& text) const {
        for (const auto& t : logTexts())
            if (t == text) return true;
        return false;
    }
    // The messages sent to the host, as "name(param)", in order.
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (const auto& l : ofType("send"))
            out.push_back(l["name"].get<std::string>() + "(" + l["param"].get<std::string>() + ")");
        return out;
    }
    int sentCount(const std::string& message) const {
        int n = 0;
        for (const auto& m : sent()) n += m == message;
        return n;
    }
    std::vector<std::string> scenes() const {
        std::vector<std::string> out;
        for (const auto& l : ofType("scene")) out.push_back(l["name"]);
        return out;
    }
    // The n-th answer to `show`, and to `get`, in the order of the script.
    nlohmann::json shown(std::size_t n) const { return ofType("object").at(n); }
    nlohmann::json value(std::size_t n) const { return ofType("value").at(n)["value"]; }
};

// Runs the driver in-process on a script; every printed line must be a JSON
// object with "t" and "type".
inline DriverRun runDriver(const std::vector<std::string>& args, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out, err;
    DriverRun result;
    result.status = headless::run(args, in, out, err);
    result.err = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        auto parsed = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
        EXPECT_TRUE(parsed.contains("t") && parsed.contains("type")) << line;
        result.lines.push_back(parsed);
    }
    return result;
}

}  // namespace support
