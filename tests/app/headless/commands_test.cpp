/*
 * Feeds short command scripts to the headless driver and checks its exit status, its typed output
 * lines and what the game's components log. A script goes through the fixture's run(), and effects
 * inside the world become visible because Probe, PointerLog and TriggerLog turn them into log text
 * that logTexts() returns in order. The scripts begin by running a frame or two, so the scene is
 * up before the first command needs it. Tests share the scene set in the constructor unless they
 * call useScene again before run().
 */
#include <gtest/gtest.h>

#include <cmath>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class CommandsTest : public fixture::HeadlessTest {
protected:
    // The okBtn button calls Say on Probe, so a click that gets through shows up as "clicked"
    // after the pointer events. offBtn, which is not interactable, and hiddenBtn, which is
    // inactive, are there to be refused.
    CommandsTest() {
        useScene(Json::parse(R"([
            {"name": "ClientIdeMessage", "components": [{"type": "Receiver"}]},
            {"name": "Probe", "components": [{"type": "Probe"}]},
            {"name": "Target", "position": [4, 5, 6]},
            {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
                {"name": "okBtn", "rect": {}, "components": [
                    {"type": "Image"}, {"type": "PointerLog"},
                    {"type": "Button", "onClick": [{"target": "Probe", "method": "Say", "argument": "clicked"}]}]},
                {"name": "offBtn", "rect": {}, "components": [{"type": "Button", "interactable": false}]},
                {"name": "hiddenBtn", "rect": {}, "active": false, "components": [{"type": "Button"}]}
            ]}
        ])"));
    }
};

TEST_F(CommandsTest, BadCommandsPrintAnErrorEach) {
    // Each entry must stay a single line, because the checks below find it by its line number.
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it tests the
    // float range and not the number syntax. Finger numbers 0 and 11 are refused, while 1 to 4 are
    // accepted in the named finger test. "up Canvas/okBtn 1" fails with no finger 1 down.
    const std::vector<std::string> bad = {
        "wait",
        "wait x",
        "wait -1",
        "wait 1 2",
        "wait 1e300",
        "frames 1.5",
        "frames -2",
        "clock 2024-01-01",
        "clock +x",
        "clock +-5",
        "clock +1e300",
        "key down Q",
        "key sideways W",
        "axis Diagonal 1",
        "axis Vertical up",
        "axis Vertical 1e39",
        "get double K",
        "get int",
        "set int K 1.5",
        "set int K x",
        "set float K one",
        "set float K 1e39",
        "teleport Probe 1 2",
        "teleport Probe Nobody",
        "teleport Probe 1 x 3",
        "teleport Probe 1e39 0 0",
        "show Nobody",
        "tap Nobody",
        "tap Canvas/offBtn",
        "tap Canvas/hiddenBtn",
        "down Canvas/hiddenBtn",
        "tap Canvas/okBtn 0",
        "tap Canvas/okBtn 11",
        "tap Canvas/okBtn one",
        "down Canvas/hiddenBtn 1",
        "up Canvas/okBtn 1",
        "tap Probe 1",
        "enter Canvas/okBtn 1",
        "call Nobody Ping",
        "call Probe NoSuchMethod",
        "find NoSuchClass",
        "show #NoSuchTag",
        "show :NoSuchClass",
        "show :Keeper",
        "show Canvas/nothing",
        "dump all",
        "quit now",
        "screenshot",
        "screenshot ../menu",
        "screenshot .menu",
        "screenshot /tmp/menu",
        "screenshot \"a b\"",
        "host",
        "set string K \"unclosed",
    };
    std::string script = "frames 1\n";
    for (const auto& line : bad) script += line + "\n";
    auto result = run(script);
    // One failed command is enough for status 1, yet the run goes on: every later bad line still
    // gets its own error.
    EXPECT_EQ(result.status, 1);
    auto errors = result.ofType("error");
    // Stops here on a mismatch, since the loop indexes both lists in step.
    ASSERT_EQ(errors.size(), bad.size());
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_EQ(errors[i]["line"], i + 2);
        EXPECT_EQ(errors[i]["command"], bad[i]);
        EXPECT_TRUE(errors[i]["message"].is_string() &&
                    !errors[i]["message"].get<std::string>().empty());
        // Line, command and message, plus the "t" and "type" that head an output line.
        EXPECT_EQ(errors[i].size(), 5u) << errors[i];
    }
    EXPECT_TRUE(result.logTexts().empty()) << "a refused command must do nothing";
}

TEST_F(CommandsTest, WaitRunsFramesOfOneSixtiethAndGameTimeFollowsTheScale) {
    // The first frame and the 60 of "wait 1" make 61. Game time is 1/60 at full scale plus 1
    // second at half scale, so 1/60 + 0.5, while real time ignores the scale and reaches 61/60.
    auto result =
        run("frames 1\ncall Probe Scale 0.5\nwait 1\ncall Probe Report\nwait 0.025\ncall Probe "
            "Report\n");
    ASSERT_EQ(result.status, 0);
    auto logs = result.ofType("log");
    ASSERT_EQ(logs.size(), 2u);
    int frames = 0;
    double game = 0, real = 0;
    ASSERT_EQ(std::sscanf(logs[0]["text"].get<std::string>().c_str(), "frames=%d game=%lf real=%lf",
                          &frames, &game, &real),
              3);
    EXPECT_EQ(frames, 61);
    EXPECT_NEAR(real, 61.0 / 60, 1e-9);
    EXPECT_NEAR(game, 1.0 / 60 + 0.5, 1e-6);
    // The printed time is rounded to six decimals: 61/60 becomes 1.016667.
    EXPECT_EQ(logs[0]["t"], 1.016667);
    // A wait that is not whole frames ends with a short one, so real time lands on it.
    ASSERT_EQ(std::sscanf(logs[1]["text"].get<std::string>().c_str(), "frames=%d game=%lf real=%lf",
                          &frames, &game, &real),
              3);
    // 0.025 seconds is one and a half frames, so one whole frame and one of half length run: 61 +
    // 2 = 63.
    EXPECT_EQ(frames, 63);
    EXPECT_NEAR(real, 61.0 / 60 + 0.025, 1e-9);
    EXPECT_EQ(logs[1]["t"], 1.041667);
}

TEST_F(CommandsTest, TapRunsTheButtonAndPointerEventsReachTheObject) {
    // Without a finger number a tap logs down, up and click but neither enter nor exit; those come
    // from their own commands. The separate down and up on the same button do not add up to a
    // click.
    auto result =
        run("frames 1\ntap Canvas/okBtn\ndown Canvas/okBtn\nup Canvas/okBtn\nenter "
            "Canvas/okBtn\nexit Canvas/okBtn\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(
        result.logTexts(),
        (std::vector<std::string>{"pointer down", "pointer up", "pointer click", "clicked",
                                  "pointer down", "pointer up", "pointer enter", "pointer exit"}));
}

// A named finger is a finger of its own: the second on a held button neither
// presses nor clicks it, and the holder's release clicks it once.
TEST_F(CommandsTest, NamedFingersHoldAndTapAtOnce) {
    // Finger 1 enters and presses, and finger 2's tap logs nothing while the button is held.
    // Finger 1's release then gives up, click, "clicked" and exit. Finger 3 makes a full tap of
    // its own, and finger 4 enters and presses, after which its second down is the one error.
    auto result = run(
        "frames 1\ndown Canvas/okBtn 1\ntap Canvas/okBtn 2\nup Canvas/okBtn 1\ntap Canvas/okBtn "
        "3\ndown Canvas/okBtn 4\ndown Canvas/okBtn 4\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.ofType("error").size(), 1u);  // finger 4 is down already
    EXPECT_EQ(result.logTexts(),
              (std::vector<std::string>{"pointer enter", "pointer down", "pointer up",
                                        "pointer click", "clicked", "pointer exit", "pointer enter",
                                        "pointer down", "pointer up", "pointer click", "clicked",
                                        "pointer exit", "pointer enter", "pointer down"}));
}

TEST_F(CommandsTest, CallPassesTheTextOrNone) {
    // Say called without an argument receives empty text and still logs a line, hence the empty
    // string in the middle.
    auto result = run("frames 1\ncall Probe Say \"two words\"\ncall Probe Say\ncall Probe Ping\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.logTexts(), (std::vector<std::string>{"two words", "", "ping"}));
}

TEST_F(CommandsTest, KeysAndAxesReachComponents) {
    // The key-down edge lasts one frame: after the second frame W is still held, but down has gone
    // back to 0. Holding W also drives the Vertical axis to 1, and releasing it brings the axis
    // back to 0. Horizontal takes its value straight from the axis command.
    auto result =
        run("frames 1\nkey down W\nframes 1\ncall Probe Keys\nframes 1\ncall Probe Keys\naxis "
            "Horizontal -0.5\n"
            "key up W\nframes 1\ncall Probe Keys\n");
    EXPECT_EQ(result.status, 0) << result.err;
    // Between frames the key still reads as it did in the frame that just ran.
    EXPECT_EQ(result.logTexts(),
              (std::vector<std::string>{"W=1 down=1 V=1 H=0", "W=1 down=0 V=1 H=0",
                                        "W=0 down=0 V=0 H=-0.5"}));
}

TEST_F(CommandsTest, TeleportMovesToAPointOrAnObject) {
    // The second teleport names an object, and Probe takes over that object's position.
    auto result =
        run("frames 1\nteleport Probe 1 2.5 -3\nshow Probe\nteleport Probe Target\nshow Probe\n");
    EXPECT_EQ(result.status, 0) << result.err;
    auto shown = result.ofType("object");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]["position"], Json::parse("[1, 2.5, -3]"));
    EXPECT_EQ(shown[1]["position"], Json::parse("[4, 5, 6]"));
}

TEST_F(CommandsTest, TeleportedObjectsMeetTriggersAtTheNextStep) {
    // Replaces the constructor's scene. Gravity is off so that Player does not fall during the
    // first two frames, and the single expected entry is the one the teleport brings about in the
    // frame after it.
    useScene(Json::parse(R"([
        {"name": "Zone", "position": [20, 0, 0],
         "components": [{"type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2]}, {"type": "TriggerLog"}]},
        {"name": "Player",
         "components": [{"type": "SphereCollider", "radius": 0.5}, {"type": "Rigidbody", "useGravity": false}]}
    ])"));
    auto result = run("frames 2\nteleport Player Zone\nframes 1\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.logTexts(), std::vector<std::string>{"entered by Player"});
}

TEST_F(CommandsTest, ClockMovesForwardOrIsSet) {
    // The clock starts at the --now value and runs on with the frames: an hour forward gives
    // 11:00:00, then "wait 2" gives 11:00:02. The first frame's sixtieth of a second does not show
    // in whole seconds. The date to set is quoted because it contains a space.
    auto result =
        run("frames 1\ncall Probe Now\nclock +3600\ncall Probe Now\nwait 2\ncall Probe Now\n"
            "clock \"2025-01-02 03:04:05\"\ncall Probe Now\n",
            {"--now", "2024-05-01 10:00:00"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.logTexts(),
              (std::vector<std::string>{"2024-05-01 10:00:00", "2024-05-01 11:00:00",
                                        "2024-05-01 11:00:02", "2025-01-02 03:04:05"}));
}

TEST_F(CommandsTest, ScreenshotIsAcceptedHeadless) {
    // Hyphens, underscores, digits and a dot inside the name pass, whereas the list of bad
    // commands has a leading dot, a slash and a space refused. Only acceptance is checked here,
    // not an image.
    auto result = run("frames 1\nscreenshot menu\nscreenshot level-map_2.en\n");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.ofType("error").empty());
}

// A log line comes plain; one the game wrote in the console's colour tags also keeps
// them, exactly as written, beside the plain text.
TEST_F(CommandsTest, LogLinesArePlainAndKeepTheGamesMarkup) {
    // The spaces just inside the tags are part of the markup but are trimmed from the plain text.
    const std::string cell =
        "<color=#005aff> ============== Cell: ADShow , parame: 2 ============ </color>";
    auto result = run("frames 1\ncall Probe Say \"" + cell + "\"\ncall Probe Say \"1 < 2 \"\n");
    ASSERT_EQ(result.status, 0) << result.err;
    auto logs = result.ofType("log");
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0]["text"], "============== Cell: ADShow , parame: 2 ============");
    EXPECT_EQ(logs[0]["markup"], cell);
    // Text without tags is left alone: the lone "<" is no tag, the trailing space stays and no
    // markup field is added.
    EXPECT_EQ(logs[1]["text"], "1 < 2 ");
    EXPECT_FALSE(logs[1].contains("markup"));
}

}  // namespace
