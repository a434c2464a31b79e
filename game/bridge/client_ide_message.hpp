#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "game/bridge/channel.hpp"

namespace engine {
class World;
}

namespace game {

// The one receiver of the host's callbacks (its scene object is named
// "ClientIdeMessage"). It keeps the callbacks of requests waiting for an answer
// and the channel settings the host sent last.
class ClientIdeMessage : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ClientIdeMessage>& c);

    // The live receiver of this world, or null.
    static ClientIdeMessage* Instance(engine::World& world);

    std::function<void(bool)> Action;                             // the video slot
    std::deque<std::function<void(const ChannelObj&)>> ActionCh;  // oldest request first
    std::function<void(const std::string&)> ActionString;
    std::function<void(const std::vector<std::string>&)> ActionAb;

    const ChannelObj& channel() const { return channel_; }

    void awake() override;

    void callMsg(std::string_view info);
    void callFail(std::string_view info);
    void callChannel(std::string_view info);
    void callYSVal(std::string_view text);
    void callAbPath(std::string_view paths);  // a JSON array of texts
    void abMask(std::string_view text);
    void callAcceptOperate(std::string_view operation);
    void callIconNaviteData(std::string_view json);
    void IconSetActive(std::string_view active);
    void hideIconNavite(std::string_view unused);
    void callSHowPP(std::string_view how);
    void callNaviteData(std::string_view json);
    void hideNavite(std::string_view unused);

private:
    void answerOldestChannelRequest();
    template <class View>
    void showNativeAd(std::string_view json, std::string_view unreadable, std::string_view noView);

    ChannelObj channel_;
};

}  // namespace game
