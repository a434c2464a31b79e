#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/driver_run.hpp"
#include "support/temp_folder.hpp"

namespace classic_test {

using Played = support::DriverRun;

// Ways into the classic scenes from a fresh start: the main menu's classic
// button, then the classic menu's play, then the level selection's back.
inline const std::string kToClassicMenu = "wait 1.5\ntap MainPanel/content/classicBtn\nwait 0.1\n";
inline const std::string kToLevelSelection =
    kToClassicMenu + "tap Menu/MenuPanel/playBtn\nwait 0.1\n";
inline const std::string kToGunSelection =
    kToLevelSelection + "tap LevelSelection/backBtn\nwait 0.1\n";

// The game on its own content; every run of one test uses the same save
// folder, so a second run is the game started again.
class ClassicTest : public ::testing::Test {
protected:
    Played run(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {
            "--headless", "--content", GAME_CONTENT, "--data-dir", save_.path().string(), "--seed",
            "1",          "--lang",    "en",         "--now",      "2026-03-01 12:00:00"};
        args.insert(args.end(), extra.begin(), extra.end());
        return support::runDriver(args, script);
    }

    // The `active` of each `show` answer, in order.
    static std::vector<bool> shownActive(const Played& played) {
        std::vector<bool> active;
        for (const auto& object : played.ofType("object")) active.push_back(object["active"]);
        return active;
    }

    // The time at which a scene finished loading, the n-th time it did.
    static double sceneTime(const Played& played, const std::string& name, int n = 0) {
        for (const auto& line : played.ofType("scene"))
            if (line["name"] == name && n-- == 0) return line["t"];
        ADD_FAILURE() << name << " never loaded";
        return -1;
    }

private:
    support::TempFolder save_;
};

}  // namespace classic_test
