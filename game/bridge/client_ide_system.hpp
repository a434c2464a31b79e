#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/bridge/channel.hpp"

namespace engine {
class World;
}

namespace game {

// Whether a message goes to the host's test variant ("ADShowVideo" -> "TestADShowVideo").
// A type of its own, so that a text never turns into the flag.
enum class Test : bool { No = false, Yes = true };

// Sends the game's messages to the host: a name and one text, some with an answer
// that the receiver (ClientIdeMessage) hands to the callback given here.
class ClientIdeSystem {
public:
    using Test = game::Test;
    using VideoCallback = std::function<void(bool)>;
    using ChannelCallback = std::function<void(const ChannelObj&)>;
    using TextCallback = std::function<void(const std::string&)>;
    using PathsCallback = std::function<void(const std::vector<std::string>&)>;

    ClientIdeSystem() = delete;

    static void Control(engine::World& w, std::string_view name);
    static void Control(engine::World& w, std::string_view name, std::string_view parameter);
    static void Control(engine::World& w, std::string_view name, int index);
    static void Control(engine::World& w, std::string_view name, Test test);
    static void Control(engine::World& w, std::string_view name, std::string_view parameter,
                        Test test);
    static void Control(engine::World& w, std::string_view name, std::string_view parameter,
                        VideoCallback callback);
    static void Control(engine::World& w, std::string_view name, std::string_view parameter,
                        Test test, VideoCallback callback);
    static void Control(engine::World& w, std::string_view name, TextCallback callback);
    static void Control(engine::World& w, std::string_view name, PathsCallback callback);
    static void Control(engine::World& w, std::string_view name, ChannelCallback callback);
    static void Control(engine::World& w, std::string_view name, std::string_view parameter,
                        ChannelCallback callback);

    // The message as it goes out, answered or not. The callback is kept only for
    // the two video names; for others it is ignored.
    static void IS_VESKA_CLIENT(engine::World& w, std::string_view name, std::string_view parameter,
                                VideoCallback callback);
    static void IS_VESKA_CLIENT_CHANNEL(engine::World& w, std::string_view name,
                                        std::string_view parameter, ChannelCallback callback);
    static void Is_VESKA_RPK_YSVAL(engine::World& w, std::string_view name, TextCallback callback);
    static void IS_VESKA_AB_PATH(engine::World& w, std::string_view name,
                                 std::string_view parameter, PathsCallback callback);

    // The raw call on the host.
    static void ClientCell(engine::World& w, std::string_view name, std::string_view parameter);
};

}  // namespace game
