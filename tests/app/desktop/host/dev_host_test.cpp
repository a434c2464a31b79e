/*
 * Drives a DevHost the way a game and its player would, with call() messages, presses, the escape
 * key and update() time, then checks what it draws and what it posts back. The fixture's frame()
 * draws the host into a RecordingPainter, pressOn() presses the centre of a label found there, and
 * answers() runs one more update and empties the world's host-call queue. Answers to the game wait
 * for an update, so the queue says nothing about a call until then. The last test needs no host:
 * it checks the geometry from layoutDialog() and buttonAt() alone.
 */
#include "app/desktop/host/dev_host.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/desktop/host/dialog_layout.hpp"
#include "app/desktop/host/privacy_notice.hpp"
#include "kit/ui/text_height.hpp"
#include "support/test_world.hpp"

using desktop::DevHost;
using engine::UiRect;

namespace {

constexpr glm::vec2 kWindow{1024.f, 576.f};

// Keeps what the host drew, so a test can press where a label was drawn.
class RecordingPainter final : public desktop::Painter {
public:
    struct Text {
        std::string text;
        UiRect box;
        glm::vec4 color;
        float pixelSize;
    };

    explicit RecordingPainter(glm::vec2 window = kWindow) : window_(window) {}
    glm::vec2 screenSize() const override { return window_; }
    // Rectangles are dropped, so a test that expects no texts proves only that no words were
    // drawn.
    void fillRect(const UiRect&, glm::vec4) override {}
    void drawText(std::string_view text, const UiRect& box, float pixelSize, glm::vec4 color,
                  engine::TextAlignment) override {
        // A string_view does not own its characters, so the text is copied to outlive the draw
        // call.
        texts.push_back({std::string(text), box, color, pixelSize});
    }

    // Gives the first exact match in drawing order, or null. The pointer leads into `texts`, so it
    // is good only while this painter lives and records nothing more.
    const Text* find(std::string_view text) const {
        for (const Text& t : texts)
            if (t.text == text) return &t;
        return nullptr;
    }
    bool shows(std::string_view text) const { return find(text) != nullptr; }

    std::vector<Text> texts;

private:
    glm::vec2 window_;
};

DevHost::Options withVideoOf(double seconds) {
    DevHost::Options options;
    options.videoSeconds = seconds;
    return options;
}

class DevHostTest : public ::testing::Test {
public:  // the tables' actions take the fixture
    // Draws into a new painter each time and moves no time forward, so a test may look as often as
    // it likes between updates.
    RecordingPainter frame(glm::vec2 window = kWindow) const {
        RecordingPainter painter(window);
        host.draw(painter);
        return painter;
    }
    // A press on the drawn label `text`; true when the host took it.
    bool pressOn(std::string_view text) {
        // The painter stays in a local because `label` points into it.
        RecordingPainter painter = frame();
        const auto* label = painter.find(text);
        if (!label) {
            ADD_FAILURE() << "no \"" << text << "\" drawn";
            return false;
        }
        // The press must name the same window size frame() drew with, since the host lays its
        // dialog out from the size it is given.
        return host.press(label->box.center(), kWindow);
    }
    // Quarter seconds add up exactly, so countdowns end on known updates.
    void seconds(double s) {
        // The cast drops any remainder, so `s` should be a multiple of 0.25: 1.75 gives 7 updates,
        // while 0.2 would give none.
        for (int i = 0; i < int(s * 4); ++i) host.update(world, 0.25);
    }
    // Everything posted so far, after one more update, as "object.method(argument)".
    std::vector<std::string> answers() {
        // A step of zero lets the host post what is waiting without moving a countdown or a
        // toast's age.
        host.update(world, 0);
        std::vector<std::string> posted;
        // take() empties the queue, so each answers() reports only what was posted since the one
        // before.
        for (const auto& call : world.hostCalls().take())
            posted.push_back(call.object + "." + call.method + "(" + call.argument.value_or("-") +
                             ")");
        return posted;
    }

    support::TestWorld world;
    // Tests that need other options assign a whole new DevHost, which also leaves the old one's
    // dialogs, toasts and log behind.
    DevHost host{withVideoOf(2)};
};

using Answers = std::vector<std::string>;

TEST_F(DevHostTest, VideoWatchedToTheEndIsRewardedWhenClosed) {
    host.call("TestADShowVideo", "unLock");
    EXPECT_TRUE(host.modal());
    EXPECT_TRUE(host.showingVideo());
    auto shown = frame();
    EXPECT_FALSE(shown.shows("unLock"));  // what it is for, not the game's tag
    for (const char* text :
         {"Rewarded video", "Watch to unlock the next level", "Reward in 2 s", "Skip"})
        EXPECT_TRUE(shown.shows(text)) << text;

    // Seven updates leave 0.25 s of the two seconds, and the label rounds that up to 1 instead of
    // showing 0.
    seconds(1.75);
    EXPECT_TRUE(frame().shows("Reward in 1 s"));
    EXPECT_TRUE(answers().empty());

    // The eighth update reaches 2 s exactly, which already counts as watched to the end.
    seconds(0.25);
    shown = frame();
    EXPECT_TRUE(shown.shows("Reward earned"));
    EXPECT_FALSE(shown.shows("Skip"));
    // Watched is not yet rewarded: the person closes the video first.
    EXPECT_TRUE(answers().empty());

    EXPECT_TRUE(pressOn("Close"));
    EXPECT_FALSE(host.modal());
    EXPECT_EQ(answers(), Answers{"ClientIdeMessage.callMsg(ok)"});
}

// The cases share one host, so each also shows that ending a video frees the host for the next
// request, which would otherwise be refused as busy.
TEST_F(DevHostTest, VideoEndsByItsButtonOrEscape) {
    struct Case {
        const char* what;
        double watched;
        std::function<bool(DevHostTest&)> end;
        std::string answer;
    };
    const Case cases[] = {
        {"skip button", 1.5, [](DevHostTest& t) { return t.pressOn("Skip"); },
         "ClientIdeMessage.callFail(skipped)"},
        {"escape before the end", 1.5, [](DevHostTest& t) { return t.host.escape(); },
         "ClientIdeMessage.callFail(skipped)"},
        {"escape once watched", 2, [](DevHostTest& t) { return t.host.escape(); },
         "ClientIdeMessage.callMsg(ok)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host.call("ADShowVideo", "Random props");
        seconds(c.watched);
        EXPECT_TRUE(c.end(*this));
        EXPECT_FALSE(host.modal());
        EXPECT_EQ(answers(), Answers{c.answer});
    }
}

TEST_F(DevHostTest, SecondRequestWhileAVideoShowsIsRefused) {
    host.call("ADShowVideo", "Brawns");
    host.call("TestADShowVideo", "sign");
    // A quit request during a video posts nothing, unlike a second video request, which is told
    // "busy".
    host.call("ADShowQuit", "");
    EXPECT_EQ(answers(), Answers{"ClientIdeMessage.callFail(busy)"});

    auto shown = frame();
    EXPECT_TRUE(shown.shows("Watch to get 2 brawn"));
    EXPECT_FALSE(shown.shows("Watch for 50 more seconds"));
    EXPECT_FALSE(shown.shows("Quit the game?"));

    // The refusal must not disturb the running video: its two seconds still count and it still
    // earns its reward.
    seconds(2);
    EXPECT_TRUE(pressOn("Close"));
    EXPECT_EQ(answers(), Answers{"ClientIdeMessage.callMsg(ok)"});
}

TEST_F(DevHostTest, QuitDialogQuitsOnlyOnQuit) {
    struct Case {
        const char* what;
        std::function<bool(DevHostTest&)> close;
        bool quits;
    };
    const Case cases[] = {
        {"quit", [](DevHostTest& t) { return t.pressOn("Quit"); }, true},
        {"cancel", [](DevHostTest& t) { return t.pressOn("Cancel"); }, false},
        {"escape", [](DevHostTest& t) { return t.host.escape(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh host for each case, so that the quit requested in the first cannot be read as
        // the result of the later two.
        host = DevHost(DevHost::Options{});
        host.call("ADShowQuit", "");
        EXPECT_TRUE(host.modal());
        EXPECT_TRUE(frame().shows("Quit the game?"));
        EXPECT_TRUE(c.close(*this));
        EXPECT_FALSE(host.modal());
        EXPECT_EQ(host.quitRequested(), c.quits);
        // The choice is told through quitRequested() alone; the game gets no message about it.
        EXPECT_TRUE(answers().empty());
    }
}

TEST_F(DevHostTest, PrivacyPanelShowsTheNoticeUntilClosed) {
    host.call("YinSiZhengCe", "");
    auto shown = frame();
    EXPECT_TRUE(shown.shows("Privacy policy"));
    EXPECT_TRUE(shown.shows(desktop::privacyNotice(false)));
    EXPECT_TRUE(pressOn("Close"));
    EXPECT_FALSE(host.modal());

    host.call("YinSiZhengCe", "");
    EXPECT_TRUE(host.escape());
    EXPECT_FALSE(host.modal());
    EXPECT_FALSE(host.escape());  // nothing left to close: the game gets the key
    EXPECT_TRUE(answers().empty());

    // This call opens no panel; it sends the game the same notice text as an answer.
    host.call("YinSiZhengCeVal", "");
    EXPECT_EQ(answers(), Answers{"ClientIdeMessage.callYSVal(" +
                                 std::string(desktop::privacyNotice(false)) + ")"});
}

TEST_F(DevHostTest, ChineseLanguageGivesChineseWords) {
    DevHost::Options options = withVideoOf(2);
    options.language = "zh-CN";
    host = DevHost(options);

    host.call("ADShowVideo", "Lucky bag rain");
    for (const char* text : {"激励视频", "一段短视频", "2 秒后获得奖励", "跳过"})
        EXPECT_TRUE(frame().shows(text)) << text;
    seconds(2);
    for (const char* text : {"奖励已获得", "关闭"}) EXPECT_TRUE(frame().shows(text)) << text;
    EXPECT_TRUE(pressOn("关闭"));

    host.call("ADShowQuit", "");
    for (const char* text : {"退出游戏？", "退出", "取消"})
        EXPECT_TRUE(frame().shows(text)) << text;
    EXPECT_TRUE(pressOn("取消"));

    host.call("YinSiZhengCe", "");
    EXPECT_TRUE(frame().shows(desktop::privacyNotice(true)));
    EXPECT_TRUE(pressOn("关闭"));

    host.call("YinSiZhengCeVal", "");
    // Only the last answer is compared, because the reward for the video closed above is still
    // queued in front of it.
    EXPECT_EQ(answers().back(),
              "ClientIdeMessage.callYSVal(" + std::string(desktop::privacyNotice(true)) + ")");
}

TEST_F(DevHostTest, PressesAreSwallowedOnlyWhileADialogIsUp) {
    const glm::vec2 corner{5.f, 5.f};
    EXPECT_FALSE(host.press(corner, kWindow));
    // The middle of the window is tried too, as that is where a press would meet a dialog if one
    // were up.
    EXPECT_FALSE(host.press(kWindow * 0.5f, kWindow));
    host.call("ADShowAlert", "+100 coins");
    EXPECT_FALSE(host.press(corner, kWindow));  // a toast takes no presses

    // While the video is up the host takes presses that hit no button as well, so they never reach
    // the game, but they neither close the video nor post an answer.
    host.call("ADShowVideo", "Random props");
    EXPECT_TRUE(host.press(corner, kWindow));  // on the backdrop
    RecordingPainter shown = frame();
    EXPECT_TRUE(host.press(shown.find("Rewarded video")->box.center(), kWindow));  // on the card
    EXPECT_TRUE(host.modal());
    EXPECT_TRUE(answers().empty());
}

TEST_F(DevHostTest, ChannelAndOperateAreAnsweredInRequestOrderByTheNextUpdate) {
    DevHost::Options options;
    options.channel = R"({"showExit":true})";
    options.operate = "3";
    host = DevHost(options);

    host.call("onChannelInfo", "");
    host.call("onReqOperate", "1");
    host.call("ADShowNative", "101");
    host.call("onChannelInfo", "");
    // Nothing may be posted from inside call(); the world's queue is filled by the update in
    // answers().
    EXPECT_TRUE(world.hostCalls().empty());
    // The operate answer is the configured "3", not the "1" the game sent, and ADShowNative
    // between the requests gets no answer.
    EXPECT_EQ(answers(), (Answers{R"(ClientIdeMessage.callChannel({"showExit":true}))",
                                  "ClientIdeMessage.callAcceptOperate(3)",
                                  R"(ClientIdeMessage.callChannel({"showExit":true}))"}));

    // With neither option set, the operate request goes unanswered while the channel request still
    // gets its answer.
    host = DevHost(DevHost::Options{});
    host.call("onReqOperate", "4");
    host.call("onChannelInfo", "");
    EXPECT_EQ(answers(), Answers{"ClientIdeMessage.callChannel()"});
}

TEST_F(DevHostTest, ToastsStackUpwardsAndFadeOut) {
    host.call("ADShowAlert", "first");
    seconds(1);
    host.call("ADShowTost", "second");
    auto shown = frame();
    ASSERT_TRUE(shown.shows("first") && shown.shows("second"));
    // The y axis points up, so a lower edge above the first toast's upper edge means the newer
    // toast sits higher, without overlap.
    EXPECT_GT(shown.find("second")->box.min.y, shown.find("first")->box.max.y);
    EXPECT_FLOAT_EQ(shown.find("first")->color.a, 1.f);

    seconds(1.75);  // first: 2.75 s old, fading
    shown = frame();
    EXPECT_LT(shown.find("first")->color.a, 1.f);
    EXPECT_GT(shown.find("first")->color.a, 0.f);
    EXPECT_FLOAT_EQ(shown.find("second")->color.a, 1.f);

    // The first toast is now 3 s old and gone, while the second, called one second later, is 2 s
    // old. One more second ends that one too.
    seconds(0.25);
    EXPECT_FALSE(frame().shows("first"));
    EXPECT_TRUE(frame().shows("second"));
    seconds(1);
    EXPECT_TRUE(frame().texts.empty());
}

// An upright window sizes a toast by its width, and a long alert's box takes all its lines.
TEST_F(DevHostTest, ToastsHoldTheirWordsInAnUprightWindow) {
    const std::string words = "Congratulations on successfully unlocking the next level!";
    host.call("ADShowAlert", words);
    for (glm::vec2 window : {kWindow, glm::vec2(546, 972)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        const auto painted = frame(window);
        const auto* toast = painted.find(words);
        ASSERT_TRUE(toast);
        // The limit follows the shorter side: 0.04 of 576 is 23.04 pixels in the wide window, and
        // 0.04 of 546 is 21.84 in the upright one.
        EXPECT_LE(toast->pixelSize, 0.04f * std::min(window.x, window.y));
        // The height is measured at the toast's own text size and box width, so the lines that
        // wrapping adds are counted.
        EXPECT_GE(toast->box.size().y,
                  kit::textHeight(words, int(toast->pixelSize), toast->box.size().x));
        EXPECT_LE(toast->box.max.x, window.x);
    }
}

TEST_F(DevHostTest, LogKeepsMessagesAnswersAndLinksWithTheTime) {
    std::vector<std::string> opened;
    DevHost::Options options;
    options.channel = "{}";
    options.echo = true;
    options.openLink = [&](const std::string& url) { opened.push_back(url); };
    host = DevHost(options);

    // The capture starts before the first call because the host echoes to stderr as it logs.
    testing::internal::CaptureStderr();
    host.update(world, 1.5);
    host.call("ADShowNative", "101");
    host.call("onChannelInfo", "");
    host.update(world, 0.5);
    host.openURL("https://example.org/game");
    std::string echoed = testing::internal::GetCapturedStderr();

    // The stamp is the sum of the update steps. The channel request is logged at 1.50, but its
    // answer is posted by the next update, after the clock has moved on by 0.5, so it reads 2.00.
    const std::vector<std::string> expected = {
        "    1.50  game  ADShowNative \"101\"",
        "    1.50  game  onChannelInfo \"\"",
        "    2.00  host  callChannel \"{}\"",
        "    2.00  open  https://example.org/game",
    };
    EXPECT_EQ(std::vector<std::string>(host.log().begin(), host.log().end()), expected);
    std::string lines;
    for (const auto& line : expected) lines += line + "\n";
    EXPECT_EQ(echoed, lines);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/game"});
}

TEST_F(DevHostTest, LogPanelShowsTheLatestLines) {
    // Each call adds one log line and draws nothing itself, so any text in the frames below comes
    // from the log panel.
    for (int i = 0; i < 30; ++i) host.call("ADShowNative", std::to_string(i));
    EXPECT_TRUE(frame().texts.empty());

    host.toggleLog();
    auto shown = frame();
    ASSERT_EQ(shown.texts.size(), 20u);
    // Of the 30 lines the panel shows the last 20, so it starts at index 10 and ends at 29.
    EXPECT_EQ(shown.texts.front().text, host.log()[10]);
    EXPECT_EQ(shown.texts.back().text, host.log().back());
    EXPECT_GT(shown.texts.front().box.min.y, shown.texts.back().box.min.y);  // top down

    host.toggleLog();
    EXPECT_TRUE(frame().texts.empty());
}

TEST(DialogLayout, PartsFitTheirCardAndTheCardFitsTheWindow) {
    // Touching edges count as inside, so a part may reach right to the border of its card.
    auto inside = [](const UiRect& inner, const UiRect& outer) {
        return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y &&
               inner.max.x <= outer.max.x && inner.max.y <= outer.max.y;
    };
    const desktop::DialogShape shapes[] = {{.progress = true}, {.buttons = 2}, {.tall = true}};
    for (glm::vec2 window :
         {kWindow, glm::vec2(1920, 1080), glm::vec2(640, 480), glm::vec2(400, 800)}) {
        for (const auto& shape : shapes) {
            SCOPED_TRACE(testing::Message() << window.x << "x" << window.y << " tall " << shape.tall
                                            << " buttons " << shape.buttons);
            auto layout = desktop::layoutDialog(shape, window);
            EXPECT_TRUE(inside(layout.card, {{0, 0}, window}));
            // This stops the test on a mismatch, as the loop over the buttons below relies on the
            // count.
            ASSERT_EQ(layout.buttons.size(), shape.buttons);
            for (const UiRect& part : {layout.title, layout.body}) {
                EXPECT_TRUE(inside(part, layout.card));
                EXPECT_GT(part.size().y, 0.f);
            }
            EXPECT_GE(layout.title.min.y, layout.body.max.y);
            EXPECT_GE(layout.body.size().x, 24 * layout.textSize)
                << "a line holds two dozen wide glyphs, upright too";
            // The lower edge of whatever stands just above the buttons: the body, or the progress
            // bar when the shape has one.
            float above = layout.body.min.y;
            if (shape.progress) {
                EXPECT_TRUE(inside(layout.status, layout.card));
                EXPECT_TRUE(inside(layout.bar, layout.card));
                EXPECT_GE(layout.body.min.y, layout.status.max.y);
                EXPECT_GE(layout.status.min.y, layout.bar.max.y);
                above = layout.bar.min.y;
            }
            for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
                const UiRect& button = layout.buttons[i];
                EXPECT_TRUE(inside(button, layout.card));
                EXPECT_LE(button.max.y, above);
                EXPECT_EQ(desktop::buttonAt(layout, button.center()), i);
                if (i > 0) {
                    // A strict gap between neighbours, so no point belongs to two buttons.
                    EXPECT_GT(button.min.x, layout.buttons[i - 1].max.x);
                }
            }
            // The middle of the card is on no button, so buttonAt() must give no index there.
            EXPECT_EQ(desktop::buttonAt(layout, layout.card.center()), std::nullopt);
        }
    }
}

}  // namespace
