/*
 * Sorts the game's messages into requests for a host's policy and carries the answers back. A
 * message is noted and handed to the policy, which may owe an answer; owed answers wait in order
 * until they are posted to the world's queue of host calls.
 */
#include "app/common/host_side.hpp"

#include <utility>

#include "app/common/session.hpp"
#include "engine/world/world.hpp"
#include "game/bridge/client_ide.hpp"

namespace app {

HostRequest requestOf(std::string_view method) {
    namespace names = game::ClientIde;
    if (method == names::Video || method == names::TestVideo) return HostRequest::Video;
    if (method == names::Alert || method == names::Toast) return HostRequest::Alert;
    if (method == names::Quit) return HostRequest::Quit;
    if (method == names::Yscl) return HostRequest::Privacy;
    if (method == names::YsclVal) return HostRequest::PrivacyText;
    if (method == names::ChannelInfo) return HostRequest::Channel;
    if (method == names::ReqOperate) return HostRequest::Operate;
    return HostRequest::Other;
}

void HostSide::call(std::string_view method, std::string_view argument) {
    noteMessage(method, argument);
    respond(requestOf(method), argument);
}

void HostSide::owe(std::string callback, std::optional<std::string> argument) {
    owed_.push_back({std::move(callback), std::move(argument)});
}

void HostSide::answerOwed(engine::World& world) {
    // The list is emptied before any post, so an answer owed meanwhile waits for the next round
    // and cannot disturb this loop.
    auto owed = std::exchange(owed_, {});
    for (auto& answer : owed) post(world, std::move(answer));
}

bool HostSide::post(engine::World& world, Answer answer) {
    // Noted first, so an answer that a full queue turns away is noted too.
    noteAnswer(answer);
    return world.hostCalls().post(
        {std::string(kHostReceiver), std::move(answer.callback), std::move(answer.argument)});
}

}  // namespace app
