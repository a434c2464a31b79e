#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/temp_folder.hpp"

namespace {

using Json = nlohmann::json;

// The built executable on the repository's demo script, as the README runs it.
TEST(DemoScript, RunsEndToEnd) {
    support::TempFolder data;
    std::string command = std::string("'") + CITYMISSIONS_EXE + "' --headless --script '" +
                          DEMO_SCRIPT + "' --data-dir '" + data.path().string() + "' --seed 1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;

    std::vector<Json> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    auto first = [&](const std::string& type) {
        for (const auto& l : lines)
            if (l["type"] == type) return l;
        return Json();
    };
    EXPECT_EQ(first("scene")["name"], "Demo");
    EXPECT_EQ(first("object")["text"], "City Missions");
    EXPECT_EQ(first("send")["param"], "1");
    EXPECT_EQ(first("value"),
              Json::parse(R"({"t": 0.5, "type": "value", "key": "DemoTaps", "value": 1})"));
    EXPECT_EQ(first("error"), Json());
    bool labelShown = false;
    for (const auto& l : lines)
        labelShown |= l["type"] == "object" && l.value("text", "") == "Taps: 1";
    EXPECT_TRUE(labelShown) << out;
}

}  // namespace
