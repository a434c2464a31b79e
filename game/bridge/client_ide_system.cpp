/*
 * Turns each Control overload into one of four senders, which log the message, store a callback if
 * the request has one, and pass a name and one text to the host. Callbacks live on the world's
 * ClientIdeMessage, not here; this class holds no state. A sender stores its callback before it
 * calls the host, so an answer that comes back during that call already finds it. When a callback
 * has to be stored and no receiver exists, a warning is logged and the host is not called.
 */
#include "game/bridge/client_ide_system.hpp"

#include "engine/core/scene_tree.hpp"
#include "engine/host/host.hpp"
#include "engine/log/log.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_message.hpp"

namespace game {

namespace {

// Opening tags for the log line, which logSend closes with </color>: blue marks plain and video
// messages, yellow the requests for channel, text and paths.
constexpr std::string_view kBlue = "<color=#005aff> ============== Cell: ";
constexpr std::string_view kYellow = "<color=#fbff00> ============== Cell: ";

void logSend(engine::World& w, std::string_view opening, std::string_view name,
             std::string_view parameter) {
    treeOf(w).log().info(std::string(opening) + std::string(name) +
                         " , parame: " + std::string(parameter) + " ============ </color>");
}

// Test::Yes only puts "Test" in front, so "ADShowVideo" goes out as "TestADShowVideo"; the host
// tells the variants apart by name alone.
std::string testName(std::string_view name, Test test) {
    return test == Test::Yes ? "Test" + std::string(name) : std::string(name);
}

// Answers come back through the receiver; without one the request cannot be kept.
ClientIdeMessage* receiverFor(engine::World& w, std::string_view name) {
    auto* receiver = treeOf(w).findObjectOfType<ClientIdeMessage>();
    if (!receiver)
        treeOf(w).log().warning("ClientIdeSystem: no ClientIdeMessage, \"" + std::string(name) +
                                "\" not sent");
    return receiver;
}

}  // namespace

void ClientIdeSystem::Control(engine::World& w, std::string_view name) {
    IS_VESKA_CLIENT(w, name, "", nullptr);
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, std::string_view parameter) {
    IS_VESKA_CLIENT(w, name, parameter, nullptr);
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, int index) {
    // The number travels as decimal text, 7 as "7". The temporary string lives until the call
    // returns, so the view on it stays valid throughout.
    IS_VESKA_CLIENT(w, name, std::to_string(index), nullptr);
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, Test test) {
    IS_VESKA_CLIENT(w, testName(name, test), "", nullptr);
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, std::string_view parameter,
                              Test test) {
    IS_VESKA_CLIENT(w, testName(name, test), parameter, nullptr);
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, std::string_view parameter,
                              VideoCallback callback) {
    IS_VESKA_CLIENT(w, name, parameter, std::move(callback));
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, std::string_view parameter,
                              Test test, VideoCallback callback) {
    IS_VESKA_CLIENT(w, testName(name, test), parameter, std::move(callback));
}

// A lambda passed as the third argument picks among this overload and the two callback ones below
// by its parameter type, because std::function converts only from something callable with its
// signature. A generic lambda taking auto could fit several and make the call ambiguous.
void ClientIdeSystem::Control(engine::World& w, std::string_view name, TextCallback callback) {
    Is_VESKA_RPK_YSVAL(w, name, std::move(callback));
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, PathsCallback callback) {
    IS_VESKA_AB_PATH(w, name, "", std::move(callback));
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, ChannelCallback callback) {
    IS_VESKA_CLIENT_CHANNEL(w, name, "", std::move(callback));
}

void ClientIdeSystem::Control(engine::World& w, std::string_view name, std::string_view parameter,
                              ChannelCallback callback) {
    IS_VESKA_CLIENT_CHANNEL(w, name, parameter, std::move(callback));
}

void ClientIdeSystem::IS_VESKA_CLIENT(engine::World& w, std::string_view name,
                                      std::string_view parameter, VideoCallback callback) {
    // Logged before the receiver is looked up, so this line can appear for a message that is then
    // not sent; the warning from receiverFor tells the two cases apart.
    logSend(w, kBlue, name, parameter);
    // The name arrives with any "Test" prefix already added, hence the two comparisons. Other
    // names skip the receiver and go out even when the scene has none.
    if (name == ClientIde::Video || name == ClientIde::TestVideo) {
        ClientIdeMessage* receiver = receiverFor(w, name);
        if (!receiver) return;
        // There is one video slot: a new request replaces the callback of an earlier one, and a
        // video message sent through an overload without a callback leaves the slot empty.
        receiver->Action = std::move(callback);
    }
    ClientCell(w, name, parameter);
}

void ClientIdeSystem::IS_VESKA_CLIENT_CHANNEL(engine::World& w, std::string_view name,
                                              std::string_view parameter,
                                              ChannelCallback callback) {
    logSend(w, kYellow, name, parameter);
    ClientIdeMessage* receiver = receiverFor(w, name);
    if (!receiver) return;
    // Channel requests queue up instead of replacing each other: after requests A and B both
    // callbacks wait, A in front.
    receiver->ActionCh.push_back(std::move(callback));
    ClientCell(w, name, parameter);
}

void ClientIdeSystem::Is_VESKA_RPK_YSVAL(engine::World& w, std::string_view name,
                                         TextCallback callback) {
    // The log shows a fixed label meaning "privacy policy content" where the parameter would
    // stand; the host itself gets an empty text.
    logSend(w, kYellow, name, "隐私政策内容");
    ClientIdeMessage* receiver = receiverFor(w, name);
    if (!receiver) return;
    receiver->ActionString = std::move(callback);
    ClientCell(w, name, "");
}

void ClientIdeSystem::IS_VESKA_AB_PATH(engine::World& w, std::string_view name,
                                       std::string_view parameter, PathsCallback callback) {
    logSend(w, kYellow, name, parameter);
    ClientIdeMessage* receiver = receiverFor(w, name);
    if (!receiver) return;
    receiver->ActionAb = std::move(callback);
    ClientCell(w, name, parameter);
}

void ClientIdeSystem::ClientCell(engine::World& w, std::string_view name,
                                 std::string_view parameter) {
    hostOf(w).call(name, parameter);
}

}  // namespace game
