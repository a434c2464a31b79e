#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"
#include "support/temp_folder.hpp"

namespace scenario {

using Json = nlohmann::json;

// What one run of the driver printed.
struct Played {
    int status = -1;
    std::vector<Json> lines;
    std::string err;

    std::vector<Json> ofType(const std::string& type) const {
        std::vector<Json> found;
        for (const auto& l : lines)
            if (l["type"] == type) found.push_back(l);
        return found;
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
    bool logged(const std::string& text) const {
        for (const auto& l : ofType("log"))
            if (l["text"] == text) return true;
        return false;
    }
    // The n-th answer to `show` or `get` (in order of the script).
    Json shown(std::size_t n) const { return ofType("object").at(n); }
    Json value(std::size_t n) const { return ofType("value").at(n)["value"]; }
};

// The game on its own content, a fresh save folder per run, a fixed seed and
// a fixed wall clock unless a test says otherwise.
class ScenarioTest : public ::testing::Test {
protected:
    Played run(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless",
                                         "--content",
                                         GAME_CONTENT,
                                         "--data-dir",
                                         (data_.path() / std::to_string(++runs_)).string(),
                                         "--seed",
                                         "1",
                                         "--lang",
                                         "en"};
        bool hasNow = false;
        for (const auto& a : extra) hasNow |= a == "--now";
        if (!hasNow) extra.insert(extra.end(), {"--now", "2026-03-01 12:00:00"});
        args.insert(args.end(), extra.begin(), extra.end());
        std::istringstream in(script);
        std::ostringstream out, err;
        Played result;
        result.status = headless::run(args, in, out, err);
        result.err = err.str();
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            result.lines.push_back(Json::parse(line));
        return result;
    }

private:
    support::TempFolder data_;
    int runs_ = 0;
};

}  // namespace scenario
