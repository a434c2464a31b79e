/*
 * Checks the bridge in both directions: a Control call sends a name and a parameter to the host
 * and may leave a callback with the receiver, and a host call addressed to the receiver by name
 * runs that callback later. One receiver serves a world, outlives scene loads and must exist
 * before a request that wants an answer. Video has a single slot that a newer request takes over,
 * while channel requests wait in line. Host calls are posted and delivered by a frame, so tests
 * tick before they look. Stub views at the end record which class and method a call reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "bridge_fixture.hpp"
#include "engine/core/field_codec.hpp"
#include "engine/resources/resources.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_message.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/bridge/register_bridge.hpp"

using namespace game;
using bridge_test::BridgeTest;
using bridge_test::HostRecorder;
using bridge_test::Sent;
using Sends = std::vector<Sent>;

namespace {

// Parts of the log line for a send: an opening, the name, the parameter and kEnd. In the lines
// compared below, blue marks a plain send and yellow a request with a callback.
const std::string kBlue = "<color=#005aff> ============== Cell: ";
const std::string kYellow = "<color=#fbff00> ============== Cell: ";
const std::string kEnd = " ============ </color>";

class ClientIdeTest : public BridgeTest {};

TEST_F(ClientIdeTest, TheFirstReceiverRegistersSurvivesLoadsAndSaysReady) {
    // Asking for the receiver does not make one: the result is null until a component has been
    // added.
    EXPECT_EQ(ClientIdeMessage::Instance(world), nullptr);
    ClientIdeMessage* receiver = addReceiver();
    EXPECT_EQ(ClientIdeMessage::Instance(world), receiver);
    EXPECT_TRUE(receiver->gameObject().scene()->persistent());
    EXPECT_EQ(receiver->channel(), ChannelObj{});
    // Sent while the component is being added, with no frame in between.
    EXPECT_EQ(host.sent, (Sends{{"onReady", ""}}));
    EXPECT_EQ(logged.lines(),
              (std::vector<std::string>{"赋值自身instance", kBlue + "onReady , parame: " + kEnd}));

    logged.clear();
    ClientIdeMessage* second = addReceiver();
    // A handle, because the tick below destroys the object and a raw pointer to it could not be
    // asked whether it is still alive.
    engine::Handle<engine::GameObject> doomed(&second->gameObject());
    EXPECT_EQ(logged.lines(), (std::vector<std::string>{"销毁自身"}));
    // Until the sweep, senders still reach the first one.
    EXPECT_EQ(world.findObjectOfType<ClientIdeMessage>(), receiver);
    world.tick(1.0 / 60);
    EXPECT_FALSE(doomed.alive());
    EXPECT_EQ(ClientIdeMessage::Instance(world), receiver);
    // The receiver that removed itself sent no second onReady.
    EXPECT_EQ(host.sent.size(), 1u);
}

TEST(ClientIdeContent, TheReceiverOfTheFirstSceneAnswersByNameAndStaysAlone) {
    // The scene text names its component by type, so the types must be registered before the scene
    // is loaded.
    registerBridgeComponents();
    auto content = std::make_shared<engine::Resources>();
    content->setBuildList({"Boot", "Menu"});
    content->addScene("Boot", nlohmann::json::parse(R"({"objects": [
        {"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage"}]}]})"));
    content->addScene("Menu", nlohmann::json::parse(R"({"objects": [{"name": "Menu"}]})"));
    support::TestWorld world(engine::WorldOptions{.resources = content});
    HostRecorder host;
    // Set before the first tick, since that frame brings up the Boot scene and its receiver
    // reports to the host at once.
    world.setHost(&host);
    world.tick(1.0 / 60);
    ClientIdeMessage* receiver = ClientIdeMessage::Instance(world);
    ASSERT_NE(receiver, nullptr);

    world.loadScene("Menu");
    world.tick(1.0 / 60);
    world.loadScene("Boot");  // brings a second receiver, which removes itself
    world.tick(1.0 / 60);
    world.tick(1.0 / 60);
    EXPECT_EQ(world.findObjectsOfType<ClientIdeMessage>(true),
              std::vector<ClientIdeMessage*>{receiver});
    EXPECT_EQ(host.sent, (Sends{{"onReady", ""}}));

    bool watched = false;
    ClientIdeSystem::Control(world, ClientIde::Video, "Coins", [&](bool ok) { watched = ok; });
    // Addressed by object name, so the receiver kept from the first Boot must still answer under
    // the name the content gave it.
    world.hostCalls().post({"ClientIdeMessage", "callMsg", "ok"});
    world.tick(1.0 / 60);
    EXPECT_TRUE(watched);
}

TEST_F(ClientIdeTest, OnlyTheLatestVideoRequestIsAnsweredAndOnlyOnce) {
    addReceiver();
    std::vector<std::string> heard;
    // This request reaches the host like the next one, but its callback is replaced and must not
    // run, not even with a failure.
    ClientIdeSystem::Control(world, ClientIde::Video, "Random props",
                             [&](bool ok) { heard.push_back("first " + std::to_string(ok)); });
    // Test::Yes changes the name sent to TestADShowVideo, yet the callback goes into the same
    // slot.
    ClientIdeSystem::Control(world, "ADShowVideo", "Coins", ClientIdeSystem::Test::Yes,
                             [&](bool ok) { heard.push_back("second " + std::to_string(ok)); });
    // This answer empties the slot, so the second success and the late failure find no callback. A
    // true prints as 1, hence "second 1".
    hostCalls("callMsg", "ok");
    hostCalls("callMsg", "ok");
    hostCalls("callFail", "late");
    EXPECT_EQ(heard, std::vector<std::string>{"second 1"});
    EXPECT_EQ(
        host.sent,
        (Sends{{"onReady", ""}, {"ADShowVideo", "Random props"}, {"TestADShowVideo", "Coins"}}));
}

TEST_F(ClientIdeTest, AnEmptySuccessLeavesTheVideoPendingForTheFailure) {
    ClientIdeMessage* receiver = addReceiver();
    std::vector<bool> results;
    // The test name written out in full keeps a callback just as the flag does.
    ClientIdeSystem::Control(world, "TestADShowVideo", "sign",
                             [&](bool ok) { results.push_back(ok); });
    logged.clear();
    // An empty argument is not taken as a success: the callback stays in its slot, and the failure
    // that follows can still report false.
    hostCalls("callMsg", "");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(receiver->Action);
    hostCalls("callFail", "no fill");
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(receiver->Action);
    // The empty success logs its line too. The colon after err is the full-width one, so a plain
    // colon would not match.
    EXPECT_EQ(logged.lines(), (std::vector<std::string>{"接收成功", "err：no fill"}));
}

TEST_F(ClientIdeTest, OnlyTheTwoVideoNamesKeepACallback) {
    ClientIdeMessage* receiver = addReceiver();
    bool called = false;
    // A callback kept for a name that gets no video answer would be run by the next callMsg,
    // whatever that was about.
    ClientIdeSystem::Control(world, ClientIde::Native, "101", [&](bool) { called = true; });
    // Begins with a video name, so it shows that the whole name is compared and not its beginning.
    ClientIdeSystem::Control(world, "ADShowVideoX", "101", [&](bool) { called = true; });
    EXPECT_FALSE(receiver->Action);
    hostCalls("callMsg", "ok");
    EXPECT_FALSE(called);
    EXPECT_EQ(host.sent.back(), (Sent{"ADShowVideoX", "101"}));
}

TEST_F(ClientIdeTest, AVideoCallbackMayAskForTheNextVideo) {
    ClientIdeMessage* receiver = addReceiver();
    int rounds = 0;
    // The function captures itself by reference in order to ask again, so it must outlive each
    // pending request; here it lives to the end of the test.
    std::function<void(bool)> watch = [&](bool) {
        if (++rounds < 3) ClientIdeSystem::Control(world, ClientIde::Video, "again", watch);
    };
    ClientIdeSystem::Control(world, ClientIde::Video, "again", watch);
    // The first answer makes rounds 1 and asks again, the failure makes it 2 and asks again, and
    // the last success makes it 3 and asks no more, which leaves the slot empty.
    hostCalls("callMsg", "ok");
    EXPECT_TRUE(receiver->Action);  // the new request, not cleared after the old one ran
    hostCalls("callFail", "");
    hostCalls("callMsg", "ok");
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(receiver->Action);
}

TEST_F(ClientIdeTest, ChannelAnswersGoToRequestsInOrderEachARecordOfItsMoment) {
    ClientIdeMessage* receiver = addReceiver();
    std::vector<std::pair<std::string, ChannelObj>> answers;
    // Each callback copies its panel name, as the loop variable is gone when the answer comes. It
    // also copies the record, so that later answers cannot alter what was heard.
    for (std::string panel : {"shop", "wheel", "menu"})
        ClientIdeSystem::Control(
            world, ClientIde::ChannelInfo,
            [&answers, panel](const ChannelObj& c) { answers.emplace_back(panel, c); });
    logged.clear();
    hostCalls("callChannel", R"({"channelName":"oppo","platform":"Android","safeSize":40})");
    // An answer that cannot be read in full uses up no request: after this one and the next,
    // "wheel" is still first in line.
    hostCalls("callChannel", "{not json");
    hostCalls("callChannel", R"({"channelName":"vivo","mail":7})");  // stops at "mail"
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(receiver->channel().initChannel, Channel::vivo);  // updated up to the stop
    // An empty answer changes nothing in the stored record but does serve a request. So "wheel"
    // gets the record as the stopped read left it: the channel vivo, with Android and 40 still
    // from the first answer.
    hostCalls("callChannel", "");
    // Keys absent from a readable answer are reset, so "menu" sees the Null channel and a safeSize
    // of 0 and nothing of vivo.
    hostCalls("callChannel", R"({"showExit":true})");
    hostCalls("callChannel", R"({"showExit":false})");  // no request left: only stored

    const ChannelObj oppo(Channel::oppo, Platform::Android, "", false, false, false, false, false,
                          false, false, 40);
    ChannelObj vivo = oppo;
    vivo.initChannel = Channel::vivo;
    const ChannelObj exitOnly(Channel::Null, Platform::Null, "", false, false, false, false, false,
                              true, false, 0);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], std::make_pair(std::string("shop"), oppo));
    EXPECT_EQ(answers[1], std::make_pair(std::string("wheel"), vivo));
    EXPECT_EQ(answers[2], std::make_pair(std::string("menu"), exitOnly));
    EXPECT_FALSE(receiver->channel().showExit);
    EXPECT_EQ(
        host.sent,
        (Sends{
            {"onReady", ""}, {"onChannelInfo", ""}, {"onChannelInfo", ""}, {"onChannelInfo", ""}}));
    EXPECT_TRUE(logged.contains("使用默认参数"));
    // Two such lines for six answers, matching the broken JSON and the stop at "mail".
    EXPECT_EQ(std::count_if(logged.lines().begin(), logged.lines().end(),
                            [](const std::string& l) { return l.starts_with("callChannel:"); }),
              2);
}

TEST_F(ClientIdeTest, AChannelCallbackMayQueueTheNextRequest) {
    addReceiver();
    std::vector<int> sizes;
    // Asks again only after the first answer, so that two requests are made in all.
    std::function<void(const ChannelObj&)> ask = [&](const ChannelObj& c) {
        sizes.push_back(c.safeSize);
        if (sizes.size() < 2) ClientIdeSystem::Control(world, ClientIde::ChannelInfo, "again", ask);
    };
    ClientIdeSystem::Control(world, ClientIde::ChannelInfo, ask);
    // The request made inside the callback waits for the next answer and is not served by this
    // one. The sizes heard are 1 and 2, and the third answer finds the line empty.
    hostCalls("callChannel", R"({"safeSize":1})");
    hostCalls("callChannel", R"({"safeSize":2})");
    hostCalls("callChannel", R"({"safeSize":3})");
    EXPECT_EQ(sizes, (std::vector<int>{1, 2}));
    // The last message shows that the parameter given along with a callback reaches the host.
    EXPECT_EQ(host.sent.back(), (Sent{"onChannelInfo", "again"}));
}

TEST_F(ClientIdeTest, PrivacyTextAndAssetPathsAnswerOnceEach) {
    addReceiver();
    std::vector<std::string> texts;
    std::vector<std::vector<std::string>> pathLists;
    ClientIdeSystem::Control(world, ClientIde::YsclVal,
                             [&](const std::string& text) { texts.push_back(text); });
    ClientIdeSystem::Control(world, ClientIde::ABPath,
                             [&](const std::vector<std::string>& p) { pathLists.push_back(p); });
    EXPECT_EQ(host.sent, (Sends{{"onReady", ""}, {"YinSiZhengCeVal", ""}, {"onAbPath", ""}}));
    // The text logged as the parameter is not what is sent: the host gets this name with an empty
    // argument.
    EXPECT_TRUE(logged.contains(kYellow + "YinSiZhengCeVal , parame: 隐私政策内容" + kEnd));
    EXPECT_TRUE(logged.contains(kYellow + "onAbPath , parame: " + kEnd));

    logged.clear();
    // Unlike the video success, an empty text counts as an answer here. The callback runs with it
    // and the request is spent, so "late" reaches no one.
    hostCalls("callYSVal", "");
    hostCalls("callYSVal", "late");
    EXPECT_EQ(texts, std::vector<std::string>{""});
    // Just one line for the two calls, so the late text adds nothing to the log.
    EXPECT_EQ(logged.lines(), std::vector<std::string>{"没有接收到参数"});

    // Plain text, an object, an array with a number in it and an empty text are not lists of
    // strings. They must leave the request waiting, for the good array below still has to answer
    // it.
    for (const char* dropped : {"a/b", R"({"paths":["a"]})", R"(["a", 1])", ""})
        hostCalls("callAbPath", dropped);
    EXPECT_TRUE(pathLists.empty());
    hostCalls("callAbPath", R"(["ab/ui", "ab/scenes"])");
    hostCalls("callAbPath", R"(["again"])");
    // One entry only, as the request was used up before "again" came.
    EXPECT_EQ(pathLists, (std::vector<std::vector<std::string>>{{"ab/ui", "ab/scenes"}}));
}

TEST_F(ClientIdeTest, WithoutAReceiverAnsweredRequestsFailBeforeTheHost) {
    bool called = false;
    // With no receiver there is nowhere to keep the callback, so the request is logged and not
    // sent. The five calls cover both forms of the video request and the three other kinds of
    // answer, with one log line each.
    ClientIdeSystem::Control(world, ClientIde::Video, "Coins", [&](bool) { called = true; });
    ClientIdeSystem::Control(world, ClientIde::Video, "Coins", ClientIdeSystem::Test::Yes,
                             [&](bool) { called = true; });
    ClientIdeSystem::Control(world, ClientIde::ChannelInfo,
                             [&](const ChannelObj&) { called = true; });
    ClientIdeSystem::Control(world, ClientIde::YsclVal, [&](const std::string&) { called = true; });
    ClientIdeSystem::Control(world, ClientIde::ABPath,
                             [&](const std::vector<std::string>&) { called = true; });
    EXPECT_TRUE(host.sent.empty());
    EXPECT_EQ(std::count_if(logged.lines().begin(), logged.lines().end(),
                            [](const std::string& l) { return l.starts_with("ClientIdeSystem:"); }),
              5);

    // A send that wants no answer needs no receiver and still reaches the host.
    ClientIdeSystem::Control(world, ClientIde::ReqOperate, 3);
    // A receiver that comes later takes over none of the failed requests, so the four answers
    // below find no callback to run.
    addReceiver();
    hostCalls("callMsg", "ok");
    hostCalls("callChannel", "");
    hostCalls("callYSVal", "text");
    hostCalls("callAbPath", "[]");
    EXPECT_FALSE(called);
    EXPECT_EQ(host.sent, (Sends{{"onReqOperate", "3"}, {"onReady", ""}}));
}

TEST_F(ClientIdeTest, ControlOverloadsPickNameParameterAndSlot) {
    ClientIdeMessage* receiver = addReceiver();
    host.sent.clear();
    // Drops the line of the receiver's onReady, so that the first log line checked below is that
    // of onLogout.
    logged.clear();
    const std::string parameter = "from a string";
    ClientIdeSystem::Control(world, "onLogout");
    ClientIdeSystem::Control(world, "ADShowNative", "101");
    ClientIdeSystem::Control(world, ClientIde::Native, parameter);
    ClientIdeSystem::Control(world, "onReqOperate", 3);
    // A literal 0 also converts to a null pointer, so this checks that the number is chosen and
    // arrives as the text "0".
    ClientIdeSystem::Control(world, "onReqOperate", 0);
    // Yes puts Test in front of the name and No, two lines below, leaves it as it is. With no
    // parameter given, the host gets an empty one.
    ClientIdeSystem::Control(world, "ADInterstitial", ClientIdeSystem::Test::Yes);
    ClientIdeSystem::Control(world, "ADShowNative", "103", ClientIdeSystem::Test::Yes);
    ClientIdeSystem::Control(world, "ADShowNative", "104", ClientIdeSystem::Test::No);
    EXPECT_FALSE(receiver->Action);
    ClientIdeSystem::Control(world, "TestADShowVideo", "sign", [](bool) {});
    // Reads the slot and empties it, so that the check after the next call cannot pass on this
    // callback.
    EXPECT_TRUE(std::exchange(receiver->Action, nullptr));
    ClientIdeSystem::Control(world, "ADShowVideo", "Brawns", ClientIdeSystem::Test::Yes,
                             [](bool) {});
    EXPECT_TRUE(std::exchange(receiver->Action, nullptr));
    ClientIdeSystem::Control(world, "onChannelInfo", "panel", [](const ChannelObj&) {});
    // Channel callbacks go into a line of their own and not into the slot used by video.
    EXPECT_EQ(receiver->ActionCh.size(), 1u);

    EXPECT_EQ(host.sent, (Sends{{"onLogout", ""},
                                {"ADShowNative", "101"},
                                {"ADShowNative", "from a string"},
                                {"onReqOperate", "3"},
                                {"onReqOperate", "0"},
                                {"TestADInterstitial", ""},
                                {"TestADShowNative", "103"},
                                {"ADShowNative", "104"},
                                {"TestADShowVideo", "sign"},
                                {"TestADShowVideo", "Brawns"},
                                {"onChannelInfo", "panel"}}));
    EXPECT_EQ(logged.lines().front(), kBlue + "onLogout , parame: " + kEnd);
    EXPECT_EQ(logged.lines().back(), kYellow + "onChannelInfo , parame: panel" + kEnd);
}

// The index is the template argument of View below, so the order here decides which class name
// View<0> to View<2> take.
constexpr std::string_view kViewNames[] = {"JPrivacyPolicy", "JADMask", "JOperateFunction"};

// Stands in for a view that the receiver drives by class and method name.
template <int N>
class View : public engine::Component {
public:
    static constexpr std::string_view kClassName = kViewNames[N];

    // All three classes offer the same methods, so a call that goes to the wrong view is noted
    // under that view's name and fails the comparison.
    static void describe(engine::ClassBuilder<View>& c) {
        c.call("Show", [](View& v, std::string_view t) { v.note("Show", t); })
            .call("SetRootActive", [](View& v, std::string_view t) { v.note("SetRootActive", t); })
            .call("AcceptOperate", [](View& v, std::string_view t) { v.note("AcceptOperate", t); })
            .call("HideAndReset", [](View& v) { v.note("HideAndReset"); })
            .call("openGame", [](View& v) { v.note("openGame"); })
            .call("showPPScene", [](View& v) { v.note("showPPScene"); })
            .call("HideView", [](View& v) { v.note("HideView"); });
    }

    // Not owned, and null until the test sets it. It must be set before a method is called, since
    // note writes through it unchecked.
    std::vector<std::string>* heard = nullptr;

private:
    // Gives the form class.method(text), such as "JADMask.HideView()". Methods that take no text
    // leave the brackets empty.
    void note(std::string_view method, std::string_view text = "") {
        heard->push_back(std::string(kClassName) + "." + std::string(method) + "(" +
                         std::string(text) + ")");
    }
};

TEST_F(ClientIdeTest, ViewCallbacksReachTheirViewByClassAndMethodName) {
    addReceiver();
    std::vector<std::string> heard;
    // The number is deduced from the type of the pointer argument, which is otherwise unused, so
    // the calls below can pass null.
    auto add = [&]<int N>(View<N>*) {
        world.createObject("view")->addComponent<View<N>>()->heard = &heard;
    };
    add(static_cast<View<0>*>(nullptr));
    add(static_cast<View<1>*>(nullptr));
    add(static_cast<View<2>*>(nullptr));

    struct Case {
        const char* method;
        const char* argument;
        const char* reaches;
    };
    // abMask drops its argument and callAcceptOperate hands it on. callSHowPP chooses the method
    // by it: "jump" reaches openGame and "stay" reaches showPPScene.
    const Case cases[] = {
        {"abMask", "any", "JADMask.HideView()"},
        {"callAcceptOperate", "Lucky bag rain", "JOperateFunction.AcceptOperate(Lucky bag rain)"},
        {"callSHowPP", "jump", "JPrivacyPolicy.openGame()"},
        {"callSHowPP", "stay", "JPrivacyPolicy.showPPScene()"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        heard.clear();
        hostCalls(c.method, c.argument);
        // The whole list is compared, so a call must reach one method of one view and no other.
        EXPECT_EQ(heard, std::vector<std::string>{c.reaches});
    }
}

TEST_F(ClientIdeTest, ViewCallbacksWithoutTheirViewAreSkipped) {
    addReceiver();
    // An inactive view is not live.
    std::vector<std::string> heard;
    // Covers both ways to be missing: this view exists but is switched off, while the classes the
    // other two calls look for have no object at all.
    engine::GameObject* hidden = world.createObject("hidden");
    hidden->addComponent<View<0>>()->heard = &heard;
    hidden->setActive(false);
    // Adding the receiver wrote log lines of its own, which must go before the log can be expected
    // to stay empty.
    logged.clear();
    for (const char* method : {"abMask", "callAcceptOperate", "callSHowPP"}) hostCalls(method, "x");
    EXPECT_TRUE(heard.empty());
    // A skipped call is silent and leaves no line in the log.
    EXPECT_TRUE(logged.lines().empty());
}

}  // namespace
