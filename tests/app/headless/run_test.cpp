/*
 * Checks headless runs from the outside: a test feeds a script and options to run(), then looks at
 * the exit status, the JSON lines and the error text. Status 0 means a clean run, 1 that a command
 * failed along the way, and 2 that the run refused to start, in which case no line is printed.
 * Tests that need an object install a scene with useScene() first, since a run loads the content
 * folder as it stands. Scripts that call on the Probe advance one frame beforehand, because scene
 * objects cannot be found at time 0.
 */
#include <gtest/gtest.h>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class RunTest : public fixture::HeadlessTest {};

TEST_F(RunTest, UnusableOptionsExitWithTwo) {
    // Covers an unknown option, a missing value, values that do not parse or are out of range
    // (month 13, seed -1), missing files, folders given where a file is needed, an empty path and
    // a stray word.
    const std::vector<std::vector<std::string>> cases = {
        {"--bogus", "1"},
        {"--seed"},
        {"--seed", "x"},
        {"--seed", "-1"},
        {"--lang", "fr"},
        {"--now", "2024-13-01 00:00:00"},
        {"--now", "tomorrow"},
        {"--video", "maybe"},
        {"--channel", "@/no/such/file"},
        {"--channel", "@/"},
        {"--script", "/no/such/script"},
        {"--script", "/"},
        {"--data-dir", ""},
        {"stray"},
    };
    for (const auto& extra : cases) {
        // The script is valid in itself, so status 2 can only come from the extra option, and the
        // absence of lines shows the script was never begun.
        auto result = run("frames 1\n", extra);
        EXPECT_EQ(result.status, 2) << extra[0];
        EXPECT_TRUE(result.lines.empty()) << extra[0];
        EXPECT_NE(result.err.find("citymissions:"), std::string::npos) << extra[0];
    }
}

TEST_F(RunTest, StatusIsOneOnceACommandFailedAndTheRunGoesOn) {
    useScene(Json::parse(R"([{"name": "Probe", "components": [{"type": "Probe"}]}])"));
    // The comment and the blank line are skipped without an error, so the status stays 0.
    auto ok = run("# nothing wrong\n\nframes 1\ncall Probe Ping\n");
    EXPECT_EQ(ok.status, 0);
    EXPECT_TRUE(ok.ofType("error").empty());

    auto failed = run("frames 1\n  frobnicate  1 \ncall Probe Ping\n");
    EXPECT_EQ(failed.status, 1);
    auto errors = failed.ofType("error");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0]["line"], 2);
    // The command is echoed with its spaces exactly as written, while the message names just its
    // first word.
    EXPECT_EQ(errors[0]["command"], "  frobnicate  1 ");
    EXPECT_EQ(errors[0]["message"], "unknown command \"frobnicate\"");
    // The ping comes from the line after the failure, so the failed command did not end the run.
    EXPECT_EQ(failed.logTexts(), std::vector<std::string>{"ping"});
}

TEST_F(RunTest, ScriptFileIsReadInsteadOfStandardInput) {
    useScene(Json::parse(R"([{"name": "Probe", "components": [{"type": "Probe"}]}])"));
    support::TempFolder scripts;
    support::writeFile(scripts.path() / "s.txt", "frames 1\ncall Probe Say from-file\n");
    // Both scripts would succeed by themselves, so the logged word alone tells which one was read.
    auto result = run("frames 1\ncall Probe Say from-stdin\n",
                      {"--script", (scripts.path() / "s.txt").string()});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.logTexts(), std::vector<std::string>{"from-file"});
}

TEST_F(RunTest, QuitEndsTheRun) {
    // Had the run gone past quit, the unknown command would have printed an error line and raised
    // the status to 1.
    auto result = run("quit\nfrobnicate\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.lines.empty());
}

TEST_F(RunTest, MalformedContentRefusesToStart) {
    // Three faults are planted over two scenes: cut-off JSON, an unknown component class, and a
    // number where a text belongs. All must appear in the one error output, so checking may not
    // stop at the first.
    support::writeFile(contentDir() / "scenes" / "Broken.json", "{\"objects\": [");
    useScene(Json::parse(R"([{"name": "A", "components": [{"type": "NoSuchClass"}]},
                             {"name": "B", "components": [{"type": "Probe", "param": 5}]}])"));
    // Removed beforehand so that finding the folder afterwards can only mean the refused run
    // created it.
    std::filesystem::remove_all(dataDir());
    auto result = run("frames 1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.lines.empty());
    EXPECT_NE(result.err.find("scenes/Broken.json: "), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("scenes/Main: A: unknown component \"NoSuchClass\""),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("scenes/Main: B.Probe.param: expected a text"), std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(dataDir()))
        << "a refused start must not touch the data folder";
}

TEST_F(RunTest, NothingRunsBeforeTimeAdvances) {
    useScene(Json::parse(R"([{"name": "Probe", "components": [{"type": "Probe"}]}])"));
    // The same command is given on both sides of the first frame: it fails at time 0 and succeeds
    // once the scene has been loaded.
    auto result = run("show Probe\nframes 1\nshow Probe\n");
    ASSERT_EQ(result.lines.size(), 3u) << result.lines.size();
    EXPECT_EQ(result.lines[0]["type"], "error");
    EXPECT_EQ(result.lines[0]["t"], 0);
    // One frame is 1/60 of a second, printed rounded to six decimals as 0.016667.
    EXPECT_EQ(result.lines[1],
              Json::parse(R"({"t": 0.016667, "type": "scene", "name": "Main", "index": 0})"));
    EXPECT_EQ(result.lines[2]["type"], "object");
}

TEST_F(RunTest, LanguageSeedAndStartTimeComeFromOptions) {
    useScene(Json::parse(R"([{"name": "Probe", "components": [{"type": "Probe"}]}])"));
    const std::string script = "frames 1\ncall Probe Lang\ncall Probe Now\ncall Probe Rand\n";
    auto zh = run(script, {"--lang", "zh", "--now", "2024-05-01 10:00:00", "--seed", "7"});
    auto en = run(script, {"--lang", "en", "--now", "2024-05-01 10:00:00", "--seed", "7"});
    // Only the random number of this run is compared, so it needs neither a language nor a start
    // time.
    auto other = run(script, {"--seed", "8"});
    ASSERT_EQ(zh.logTexts().size(), 3u);
    ASSERT_EQ(en.logTexts().size(), 3u);
    EXPECT_EQ(zh.logTexts()[0], "zh-CN");
    EXPECT_EQ(en.logTexts()[0], "en");
    // One frame later the clock still reads the starting second.
    EXPECT_EQ(zh.logTexts()[1], "2024-05-01 10:00:00");
    // The language differs between these two runs but the seed does not, so the random numbers
    // must agree.
    EXPECT_EQ(zh.logTexts()[2], en.logTexts()[2]);
    EXPECT_NE(zh.logTexts()[2], other.logTexts()[2]);
}

TEST_F(RunTest, OutputKeepsUtf8AndTidiesFloats) {
    useScene(Json::parse(
        R"([{"name": "Probe", "scale": [0.1, 2, 3], "components": [{"type": "Probe"}]}])"));
    auto result = run("frames 1\ncall Probe Say 接收成功\nshow Probe\n");
    ASSERT_EQ(result.logTexts(), std::vector<std::string>{"接收成功"});
    auto shown = result.ofType("object");
    ASSERT_EQ(shown.size(), 1u);
    // Compared as text, because 0.1 held as a 32-bit float widens to about 0.10000000149 and would
    // print that way if it were not tidied.
    EXPECT_EQ(shown[0]["scale"].dump(), "[0.1,2.0,3.0]");
}

TEST_F(RunTest, ObservedEventsAreLines) {
    useScene(Json::parse(R"([{"name": "Probe", "components": [{"type": "Probe"}]}])"));
    // No frame follows the call, so the panel line has to come out while the clock still reads one
    // frame.
    auto result = run("frames 1\ncall Probe Observe\n");
    auto panels = result.ofType("panel");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(
        panels[0],
        Json::parse(R"({"t": 0.016667, "type": "panel", "name": "MainPanel", "event": "shown"})"));
}

}  // namespace
