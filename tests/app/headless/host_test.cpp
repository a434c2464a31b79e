/*
 * Checks the traffic between the game and its host in both directions. Probe sends messages, which
 * the driver prints as "send" lines; the answers appear as "host" lines and reach the Receiver
 * component, which logs them. What is answered depends on the --video, --channel and --operate
 * options or on the "host" command. An answer is printed when posted but delivered only in the
 * next frame, so scripts need a further frame before the log shows it.
 */
#include <gtest/gtest.h>

#include "headless_fixture.hpp"

namespace {

using fixture::Json;

class HostTest : public fixture::HeadlessTest {
protected:
    HostTest() {
        // The first frame sends a channel request from the game's own code.
        useScene(Json::parse(R"([
            {"name": "ClientIdeMessage", "components": [{"type": "Receiver"}]},
            {"name": "Probe", "components": [{"type": "Probe", "param": "Brawns", "sendOnStart": "onChannelInfo"}]}
        ])"));
    }

    // The argument stays in its JSON form, quotes included, so an empty text ("") can be told from
    // no argument (null).
    static std::vector<std::string> hostLines(const fixture::RunResult& run) {
        std::vector<std::string> lines;
        for (const auto& l : run.ofType("host"))
            lines.push_back(l["callback"].get<std::string>() + " " + l["arg"].dump());
        return lines;
    }

    // With the message Probe sends from start(), these four calls make five sends. The last frame
    // is there to deliver the answers.
    const std::string requests =
        "frames 1\ncall Probe Send TestADShowVideo\ncall Probe Send onReqOperate\ncall Probe Send "
        "ADShowVideo\n"
        "call Probe Send onQuit\nframes 1\n";
};

TEST_F(HostTest, EveryMessageIsPrintedAsSent) {
    auto result = run(requests);
    auto sends = result.ofType("send");
    ASSERT_EQ(sends.size(), 5u);
    EXPECT_EQ(
        sends[0],
        Json::parse(
            R"({"t": 0.016667, "type": "send", "name": "onChannelInfo", "param": "Brawns"})"));
    EXPECT_EQ(sends[1]["name"], "TestADShowVideo");
    EXPECT_EQ(sends[4]["name"], "onQuit");
}

TEST_F(HostTest, AnswersFollowTheVideoMode) {
    struct Case {
        std::string video;
        std::vector<std::string> answers;
    };
    // The channel request is answered in every mode, and the two video requests only under "yes"
    // and "no". onReqOperate gets no answer here because --operate is not given, and onQuit gets
    // none either.
    const std::vector<Case> cases = {
        {"yes", {"callChannel \"\"", "callMsg \"ok\"", "callMsg \"ok\""}},
        {"no", {"callChannel \"\"", "callFail \"\"", "callFail \"\""}},
        {"hold", {"callChannel \"\""}},
    };
    for (const auto& c : cases) {
        auto result = run(requests, {"--video", c.video});
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(hostLines(result), c.answers) << c.video;
        // Each answer reaches the receiver once, in the order of the requests.
        std::vector<std::string> received;
        // Turns the host form into the receiver's log form: callMsg "ok" becomes callMsg: ok. The
        // split is at the first space, since the argument may contain more.
        for (const auto& answer : c.answers) {
            auto space = answer.find(' ');
            received.push_back(answer.substr(0, space) + ": " +
                               Json::parse(answer.substr(space + 1)).get<std::string>());
        }
        EXPECT_EQ(result.logTexts(), received) << c.video;
    }
}

TEST_F(HostTest, AnswersComeBetweenFramesAfterTheRequest) {
    auto result = run("frames 1\n");
    ASSERT_EQ(result.lines.size(), 3u);
    EXPECT_EQ(result.lines[0]["type"], "scene");
    EXPECT_EQ(result.lines[1]["type"], "send");
    EXPECT_EQ(
        result.lines[2],
        Json::parse(R"({"t": 0.016667, "type": "host", "callback": "callChannel", "arg": ""})"));
    // Posted, not yet delivered: the receiver hears it at the start of the next frame.
    EXPECT_TRUE(result.logTexts().empty());
}

TEST_F(HostTest, HeldVideoIsAnsweredByTheHostCommand) {
    // With "hold" the video request stays open until the script answers it. "host callFail"
    // without an argument prints null, but the receiver gets empty text.
    auto result = run(
        "frames 1\ncall Probe Send TestADShowVideo\nhost callMsg later\nhost callFail\nframes 1\n",
        {"--video", "hold"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(hostLines(result),
              (std::vector<std::string>{"callChannel \"\"", "callMsg \"later\"", "callFail null"}));
    EXPECT_EQ(result.logTexts(),
              (std::vector<std::string>{"callChannel: ", "callMsg: later", "callFail: "}));
}

TEST_F(HostTest, OperateAndChannelAnswers) {
    support::TempFolder files;
    const std::string record = R"({"moreGames": true, "mail": "a@b.c"})";
    support::writeFile(files.path() / "channel.json", record);
    // The same record given directly and, with a leading "@", read from a file; both must give the
    // same answers.
    const std::vector<std::vector<std::string>> channelOptions = {
        {"--channel", record}, {"--channel", "@" + (files.path() / "channel.json").string()}};
    for (const auto& channel : channelOptions) {
        auto options = channel;
        options.insert(options.end(), {"--operate", "Lucky bag rain"});
        auto result = run(requests, options);
        // The record arrives as one text, not as an object, so the expected line holds it dumped
        // as a JSON string with its inner quotes escaped.
        EXPECT_EQ(hostLines(result), (std::vector<std::string>{
                                         "callChannel " + Json(record).dump(), "callMsg \"ok\"",
                                         "callAcceptOperate \"Lucky bag rain\"", "callMsg \"ok\""}))
            << channel[1];
    }
}

}  // namespace
