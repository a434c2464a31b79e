#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/host.hpp"

namespace engine {
class World;
}

namespace app {

// What the game asks of its host, by the game's message names.
enum class HostRequest {
    Video,    // "ADShowVideo", "TestADShowVideo": a rewarded video, answered callMsg or callFail
    Alert,    // "ADShowAlert", "ADShowTost": a short text for the player
    Quit,     // "ADShowQuit": the host's own quit dialog
    Privacy,  // "YinSiZhengCe": the privacy text, shown
    PrivacyText,  // "YinSiZhengCeVal": the privacy text, answered callYSVal
    Channel,      // "onChannelInfo": the channel record, answered callChannel
    Operate,      // "onReqOperate": answered callAcceptOperate when the host wants an operation
    Other,        // the rest: heard, never answered
};
HostRequest requestOf(std::string_view method);

// The host's side of the bridge, for the hosts that stand in for a phone's host
// app. It hears every message, leaves what to do to the host's policy
// (`respond`), and keeps the answers owed, which it posts to the host-bridge
// receiver between frames, in the order they became due.
class HostSide : public engine::HostInterface {
public:
    struct Answer {
        std::string callback;  // a callback of the receiver: "callMsg", "callChannel"...
        std::optional<std::string> argument;
    };

    void call(std::string_view method, std::string_view argument) final;
    // Posts the answers owed so far.
    void answerOwed(engine::World& world);
    // Posts one answer now, as a real host would; false when the game's queue
    // of host calls is full.
    bool post(engine::World& world, Answer answer);

protected:
    // The host's policy for one message; it may owe an answer.
    virtual void respond(HostRequest request, std::string_view argument) = 0;
    // Told of every message before the policy, and of every answer as it is posted.
    virtual void noteMessage(std::string_view method, std::string_view argument) = 0;
    virtual void noteAnswer(const Answer& answer) = 0;
    void owe(std::string callback, std::optional<std::string> argument);

private:
    std::vector<Answer> owed_;
};

}  // namespace app
