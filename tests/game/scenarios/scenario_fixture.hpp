#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/driver_run.hpp"
#include "support/temp_folder.hpp"

namespace scenario {

using Json = nlohmann::json;
using Played = support::DriverRun;

// The first lines of a script for a returning player (the first-start values
// in place, the last brawn grant at the fixed clock's time) with these stored
// integers, then the bar's way to the menu.
inline std::string returningPlayer(const std::vector<std::pair<std::string, int>>& stored = {}) {
    std::string script =
        "set int FirstForestValue 1\nset string BrawnsTime \"2026-03-01 12:00:00\"\n";
    for (const auto& [key, value] : stored)
        script += "set int " + key + " " + std::to_string(value) + "\n";
    return script + "wait 2\n";
}

// A returning player past the first lesson: first-start values in place, with this
// much brawn and unlocked levels, the last brawn grant at `stamp`.
inline std::string returning(int brawn, int levels,
                             const std::string& stamp = "2026-03-01 12:00:00") {
    return "set int FirstForestValue 1\nset int CanTutorial 1\nset int Brawns " +
           std::to_string(brawn) + "\nset int ForestLevels " + std::to_string(levels) +
           "\nset string BrawnsTime \"" + stamp + "\"\n";
}

// The game on its own content, a fresh save folder per run, a fixed seed and
// a fixed wall clock unless a test says otherwise.
class ScenarioTest : public ::testing::Test {
protected:
    Played run(const std::string& script, std::vector<std::string> extra = {}) {
        ++runs_;
        return again(script, std::move(extra));
    }
    // The game started again on the last run's save folder.
    Played again(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless",
                                         "--content",
                                         GAME_CONTENT,
                                         "--data-dir",
                                         (data_.path() / std::to_string(runs_)).string(),
                                         "--seed",
                                         "1",
                                         "--lang",
                                         "en"};
        bool hasNow = false;
        for (const auto& a : extra) hasNow |= a == "--now";
        if (!hasNow) extra.insert(extra.end(), {"--now", "2026-03-01 12:00:00"});
        args.insert(args.end(), extra.begin(), extra.end());
        return support::runDriver(args, script);
    }

private:
    support::TempFolder data_;
    int runs_ = 0;
};

}  // namespace scenario
