/*
 * Receives the host's calls, each a method name with one text, and hands them to whoever is
 * waiting. Answers to requests go to stored callbacks: Action, ActionString and ActionAb hold one
 * each, while channel requests queue in ActionCh and are served oldest first. Other calls go to
 * views found in the scenes or through forward() to other components. One receiver serves the
 * world and lives on across scene loads; awake installs it and then tells the host it is ready.
 */
#include "game/bridge/client_ide_message.hpp"

#include <utility>

#include "engine/core/field_codec.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/json/read_json.hpp"
#include "engine/log/log.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/bridge/forward.hpp"
#include "game/bridge/native_ad_data.hpp"
#include "game/bridge/native_ad_views.hpp"

namespace game {

namespace {

// Kept as a service of the scene tree, so each world has its own receiver. The handle does not
// keep the receiver alive.
struct ReceiverInstance {
    engine::Handle<ClientIdeMessage> receiver;
};

std::optional<std::vector<std::string>> readPaths(std::string_view text) {
    engine::JsonReadResult parsed = engine::readJson(text);
    // Reading is all or nothing: ["a", 1] gives nullopt, while [] is a valid answer with no paths.
    if (!parsed || !parsed.value->is_array()) return std::nullopt;
    std::vector<std::string> paths;
    for (const auto& item : *parsed.value) {
        if (!item.is_string()) return std::nullopt;
        paths.push_back(item.get<std::string>());
    }
    return paths;
}

}  // namespace

// The host calls by these strings, so they stay fixed even if a member function is renamed.
void ClientIdeMessage::describe(engine::ClassBuilder<ClientIdeMessage>& c) {
    c.method("callMsg", &ClientIdeMessage::callMsg)
        .method("callFail", &ClientIdeMessage::callFail)
        .method("callChannel", &ClientIdeMessage::callChannel)
        .method("callYSVal", &ClientIdeMessage::callYSVal)
        .method("callAbPath", &ClientIdeMessage::callAbPath)
        .method("abMask", &ClientIdeMessage::abMask)
        .method("callAcceptOperate", &ClientIdeMessage::callAcceptOperate)
        .method("callIconNaviteData", &ClientIdeMessage::callIconNaviteData)
        .method("IconSetActive", &ClientIdeMessage::IconSetActive)
        .method("hideIconNavite", &ClientIdeMessage::hideIconNavite)
        .method("callSHowPP", &ClientIdeMessage::callSHowPP)
        .method("callNaviteData", &ClientIdeMessage::callNaviteData)
        .method("hideNavite", &ClientIdeMessage::hideNavite);
}

// Gives null until a receiver has run awake, so callers must check.
ClientIdeMessage* ClientIdeMessage::Instance(engine::World& world) {
    return treeOf(world).service<ReceiverInstance>().receiver.get();
}

void ClientIdeMessage::awake() {
    auto& instance = tree().service<ReceiverInstance>().receiver;
    // A scene loaded again may bring a second receiver. The first one stays, because it holds the
    // waiting callbacks.
    if (instance && instance.get() != this) {
        log().info("销毁自身");
        // Destruction waits for the end of the frame; disabled, senders skip it until then.
        setEnabled(false);
        tree().destroy(&gameObject());
        return;
    }
    log().info("赋值自身instance");
    // The instance is set before Ready goes out, so a host that answers at once already finds this
    // receiver.
    instance = this;
    tree().dontDestroyOnLoad(gameObject());
    channel_ = ChannelObj{};
    ClientIdeSystem::Control(world(), ClientIde::Ready);
}

// Every callback is taken out of its slot before it runs, so that it may send a
// new request or destroy things.

void ClientIdeMessage::callMsg(std::string_view info) {
    log().info("接收成功");
    // An empty text is no success report: the callback stays in place for a later callMsg or
    // callFail.
    if (info.empty() || !Action) return;
    std::exchange(Action, nullptr)(true);
}

void ClientIdeMessage::callFail(std::string_view info) {
    log().info("err：" + std::string(info));
    // Unlike callMsg, an empty text counts here too, and the waiting callback gets false.
    if (!Action) return;
    std::exchange(Action, nullptr)(false);
}

void ClientIdeMessage::callChannel(std::string_view info) {
    ChannelRead read = readChannelSettings(info, channel_);
    switch (read.outcome) {
        // An empty text leaves channel_ as it was and still answers, so the callback gets the last
        // stored record, or the defaults if none has come.
        case ChannelRead::Defaults:
            log().info("使用默认参数");
            break;
        case ChannelRead::Applied:
            break;
        // The keys read before the stop remain in channel_, but no request is answered; the oldest
        // one waits for the next callChannel.
        case ChannelRead::StoppedAtKey:
            log().warning("callChannel: stopped at \"" + read.key + "\": " + read.error);
            return;
        case ChannelRead::NotJson:
            log().warning("callChannel: not JSON: " + read.error);
            return;
    }
    // One call answers one request: with two waiting, the second needs another callChannel.
    answerOldestChannelRequest();
}

void ClientIdeMessage::answerOldestChannelRequest() {
    // A record that comes unasked is still stored, ready for a later answer.
    if (ActionCh.empty()) return;
    auto callback = std::move(ActionCh.front());
    ActionCh.pop_front();
    // A record of its own: what the callback does cannot change it under it.
    const ChannelObj settings = channel_;
    if (callback) callback(settings);
}

void ClientIdeMessage::callYSVal(std::string_view text) {
    // The empty text is just logged; the waiting callback still receives it.
    if (text.empty()) log().info("没有接收到参数");
    if (!ActionString) return;
    std::exchange(ActionString, nullptr)(std::string(text));
}

void ClientIdeMessage::callAbPath(std::string_view paths) {
    auto list = readPaths(paths);
    // A bad list leaves ActionAb waiting, so a later correct one can still answer it.
    if (!list) {
        log().warning("callAbPath: expected a JSON array of texts, dropped");
        return;
    }
    if (!ActionAb) return;
    std::exchange(ActionAb, nullptr)(*list);
}

void ClientIdeMessage::abMask(std::string_view) {
    // JADMask registers its Show() under the name "HideView".
    forward(world(), Called::JADMask, "HideView");
}

void ClientIdeMessage::callAcceptOperate(std::string_view operation) {
    forward(world(), Called::JOperateFunction, "AcceptOperate", operation);
}

// A record that does not parse shows and reports nothing.
template <class View>
void ClientIdeMessage::showNativeAd(std::string_view json, std::string_view unreadable,
                                    std::string_view noView) {
    // The record is parsed before a view is looked for, so a view gets complete data or no call.
    NativeAdRead read = readNativeAd(json);
    if (!read) {
        log().info(unreadable);
        log().warning("native ad record: " + read.error);
        return;
    }
    if (auto* view = tree().findObjectOfType<View>())
        view->showNativeAD(*read.data);
    else
        log().info(noView);
}

void ClientIdeMessage::callIconNaviteData(std::string_view json) {
    showNativeAd<ADCanvasIconInfo>(json, "原生ICON加载失败", "请添加ICON广告预制体");
}

void ClientIdeMessage::IconSetActive(std::string_view active) {
    // Exactly "true" shows the card; other texts, "True" and "1" among them, hide it. With no card
    // in the scenes the call passes without a log line.
    if (auto* view = tree().findObjectOfType<ADCanvasIconInfo>())
        view->SetRootActive(active == "true");
}

void ClientIdeMessage::hideIconNavite(std::string_view) {
    if (auto* view = tree().findObjectOfType<ADCanvasIconInfo>())
        view->onCallNativeClose();
    else
        log().info("请添加ICON广告预制体");
}

void ClientIdeMessage::callSHowPP(std::string_view how) {
    // "jump" leads to "openGame"; any other text, an empty one included, leads to "showPPScene".
    forward(world(), Called::JPrivacyPolicy, how == "jump" ? "openGame" : "showPPScene");
}

void ClientIdeMessage::callNaviteData(std::string_view json) {
    log().info("接受到调用命令================>");
    // Shares its steps with the icon ad and differs in the view type and the two log texts.
    showNativeAd<ADCanvasInfo>(json, "原生加载失败", "请添加广告预制体");
}

void ClientIdeMessage::hideNavite(std::string_view) {
    // The text is ignored. Closing is left to the view, and a scene without one gets a log line.
    if (auto* view = tree().findObjectOfType<ADCanvasInfo>())
        view->onCallNativeClose();
    else
        log().info("请添加广告预制体");
}

}  // namespace game
