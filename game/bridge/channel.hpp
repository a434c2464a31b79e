#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

// The distribution channel the host reports.
enum class Channel {
    Null = 0,
    vivo,
    huawei,
    huawei_o,
    huawei_blank,
    test,
    xiaomi,
    oppo,
    honor,
    honor_o,
    douyin,
    douyin_rpk,
    vivo_rpk,
    vivo_o_rpk,
    oppo_rpk,
    oppo_o_rpk,
    xiaomi_rpk,
    xiaomi_o_rpk,
    huawei_rpk,
    huawei_o_rpk,
    honor_rpk,
    honor_o_rpk,
    google,
    g233,
    wx,
    other = 25,
};

// The host platform. "Ohter" is the host's spelling; the default is Null, not 0.
enum class Platform { Android = 0, Ios, WebGL, Rpk, Ohter, Pc, Null };

// Member names as the host writes them, matched exactly.
std::optional<Channel> channelFromName(std::string_view name);
std::optional<Platform> platformFromName(std::string_view name);
std::string_view nameOf(Channel channel);  // "" for a value outside the enumeration
std::string_view nameOf(Platform platform);

// The host's channel settings, as handed to channel callbacks.
struct ChannelObj {
    ChannelObj() = default;
    ChannelObj(Channel initChannel, Platform platform, std::string mail, bool moreGames,
               bool ysclBtn, bool showMail, bool showAdIcon, bool showLogout, bool showExit,
               bool showSideCard, int safeSize);

    Channel initChannel = Channel::Null;
    Platform platform = Platform::Null;
    std::string mail;
    bool moreGames = false;
    bool ysclBtn = false;
    bool showMail = false;
    bool showAdIcon = false;
    bool showLogout = false;
    bool showExit = false;  // false: the host's quit dialog stands in for the game's exit panel
    bool showSideCard = false;
    int safeSize = 0;  // safe-area inset in reference pixels

    bool operator==(const ChannelObj&) const = default;
};

struct ChannelRead {
    enum Outcome {
        Defaults,      // the text was "": nothing changed
        Applied,       // every key read
        StoppedAtKey,  // `key` was unreadable; keys before it were applied
        NotJson,       // nothing changed
    } outcome = Defaults;
    std::string key;
    std::string error;
};

// Reads the host's channel JSON into `stored`, key by key in the host's order: a
// present key sets its field, an absent one resets it to its default. An
// unreadable value stops the reading there. Never throws.
ChannelRead readChannelSettings(std::string_view text, ChannelObj& stored);

}  // namespace game
