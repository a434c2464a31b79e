/*
 * Starts the built program through the shell on the demo script and reads its standard output as
 * one JSON object per line. The order of scenes, values and shown objects is then compared with
 * the expected run. A new data folder and a fixed seed keep earlier saves and chance out of the
 * result.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/temp_folder.hpp"

namespace {

using Json = nlohmann::json;

// The built executable on the repository's demo script, as the README runs it:
// a first start from the gate to mission 1.
TEST(DemoScript, RunsEndToEnd) {
    support::TempFolder data;
    std::string command = std::string("'") + CITYMISSIONS_EXE + "' --headless --script '" +
                          DEMO_SCRIPT + "' --data-dir '" + data.path().string() + "' --seed 1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose, so the program cannot stall on a full pipe.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        out.append(buffer, n);
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;

    std::vector<Json> lines;
    std::istringstream in(out);
    // A line that is not JSON makes parse throw, which fails the test.
    for (std::string line; std::getline(in, line);) lines.push_back(Json::parse(line));
    auto first = [&](const std::string& type) {
        for (const auto& l : lines)
            if (l["type"] == type) return l;
        // Null stands for "no such line", which the error check below relies on.
        return Json();
    };
    std::vector<std::string> scenes;
    std::vector<Json> values, objects;
    for (const auto& l : lines) {
        if (l["type"] == "scene") scenes.push_back(l["name"]);
        if (l["type"] == "value") values.push_back(l["value"]);
        if (l["type"] == "object") objects.push_back(l);
    }
    EXPECT_EQ(first("error"), Json());
    EXPECT_EQ(scenes, (std::vector<std::string>{"Gate", "Start", "Menu", "LoadScene", "Level1"}));
    EXPECT_EQ(values, (std::vector<Json>{10, 9}));
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0]["text"], "10/10");
    EXPECT_EQ(objects[1]["interactable"], true);
    EXPECT_EQ(objects[2]["active"], true);
}

}  // namespace
