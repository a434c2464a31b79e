/*
 * Turns the host's channel JSON into a ChannelObj and maps enumeration members to their names and
 * back. Two name tables, indexed by enumeration value, serve both directions of the mapping.
 * readChannelSettings parses the text, then walks the table from keyRules, where each rule knows
 * one key, its field and the words for an error. Fields are written straight into the caller's
 * record as the walk goes on, so a stop halfway leaves a mix of new and earlier values.
 */
#include "game/bridge/channel.hpp"

#include <array>
#include <functional>
#include <utility>

#include "engine/json/read_json.hpp"
#include "game/bridge/json_fields.hpp"

namespace game {

namespace {

using nlohmann::json;

// A name's position is its enumeration value: "oppo" stands at index 7, which is Channel::oppo.
// Insert or move a name here and in the enumeration together.
constexpr std::array<std::string_view, 26> channelNames{
    "Null",       "vivo",         "huawei",    "huawei_o",    "huawei_blank", "test",
    "xiaomi",     "oppo",         "honor",     "honor_o",     "douyin",       "douyin_rpk",
    "vivo_rpk",   "vivo_o_rpk",   "oppo_rpk",  "oppo_o_rpk",  "xiaomi_rpk",   "xiaomi_o_rpk",
    "huawei_rpk", "huawei_o_rpk", "honor_rpk", "honor_o_rpk", "google",       "g233",
    "wx",         "other"};
// Channel::other is 25, so 26 names are needed. This catches a missing name but not two names in
// the wrong order.
static_assert(channelNames.size() == static_cast<std::size_t>(Channel::other) + 1);

constexpr std::array<std::string_view, 7> platformNames{"Android", "Ios", "WebGL", "Rpk",
                                                        "Ohter",   "Pc",  "Null"};
static_assert(platformNames.size() == static_cast<std::size_t>(Platform::Null) + 1);

template <class E, std::size_t N>
std::optional<E> fromName(const std::array<std::string_view, N>& names, std::string_view name) {
    // Comparison is exact, case included: "oppo" is found, "Oppo" gives nullopt.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

template <class E, std::size_t N>
std::string_view nameIn(const std::array<std::string_view, N>& names, E value) {
    // A negative value turns into a huge index here, so the one upper bound check covers both ends
    // of the range.
    auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view();
}

using game::readValue;

template <class E, std::size_t N>
bool readName(const json& value, const std::array<std::string_view, N>& names, E& out) {
    // On a value that is no string or an unknown name, `out` keeps what it had.
    if (!value.is_string()) return false;
    auto found = fromName<E>(names, value.get_ref<const std::string&>());
    if (found) out = *found;
    return found.has_value();
}

// These overloads join those named by the using-declaration above; without it they would hide the
// ones for the other field types from rule().
bool readValue(const json& value, Channel& out) {
    return readName(value, channelNames, out);
}
bool readValue(const json& value, Platform& out) {
    return readName(value, platformNames, out);
}

// One key of the record. `apply` returns false when the value cannot be read, which ends the walk.
struct KeyRule {
    std::string_view key;
    std::string_view expected;                                         // for the error text
    std::function<bool(const json* value, ChannelObj& stored)> apply;  // value null: absent
};

template <class T>
KeyRule rule(std::string_view key, std::string_view expected, T ChannelObj::*field) {
    // The field's type selects the readValue overload, so a new setting needs just a member and a
    // line in keyRules().
    return {key, expected, [field](const json* value, ChannelObj& stored) {
                if (!value) {
                    // The default comes from a fresh ChannelObj, so the initializers in the header
                    // remain the one place that defines it.
                    stored.*field = ChannelObj{}.*field;
                    return true;
                }
                return readValue(*value, stored.*field);
            }};
}

// The host's key order, which decides what a stop keeps.
const std::array<KeyRule, 11>& keyRules() {
    static const std::array<KeyRule, 11> rules{
        rule("channelName", "a Channel member name", &ChannelObj::initChannel),
        rule("mail", "a text", &ChannelObj::mail),
        rule("moreGames", "true or false", &ChannelObj::moreGames),
        rule("ysclBtn", "true or false", &ChannelObj::ysclBtn),
        rule("showMail", "true or false", &ChannelObj::showMail),
        rule("showAdIcon", "true or false", &ChannelObj::showAdIcon),
        rule("showExit", "true or false", &ChannelObj::showExit),
        rule("showLogout", "true or false", &ChannelObj::showLogout),
        rule("platform", "a Platform member name", &ChannelObj::platform),
        rule("showSideCard", "true or false", &ChannelObj::showSideCard),
        rule("safeSize", "a whole number in int range", &ChannelObj::safeSize),
    };
    return rules;
}

}  // namespace

std::optional<Channel> channelFromName(std::string_view name) {
    return fromName<Channel>(channelNames, name);
}

std::optional<Platform> platformFromName(std::string_view name) {
    return fromName<Platform>(platformNames, name);
}

std::string_view nameOf(Channel channel) {
    return nameIn(channelNames, channel);
}
std::string_view nameOf(Platform platform) {
    return nameIn(platformNames, platform);
}

// Seven bools stand in a row and a swapped pair still compiles. Here showLogout comes before
// showExit, the reverse of the key order in keyRules().
ChannelObj::ChannelObj(Channel initChannel_, Platform platform_, std::string mail_, bool moreGames_,
                       bool ysclBtn_, bool showMail_, bool showAdIcon_, bool showLogout_,
                       bool showExit_, bool showSideCard_, int safeSize_)
    : initChannel(initChannel_),
      platform(platform_),
      mail(std::move(mail_)),
      moreGames(moreGames_),
      ysclBtn(ysclBtn_),
      showMail(showMail_),
      showAdIcon(showAdIcon_),
      showLogout(showLogout_),
      showExit(showExit_),
      showSideCard(showSideCard_),
      safeSize(safeSize_) {}

ChannelRead readChannelSettings(std::string_view text, ChannelObj& stored) {
    if (text.empty()) return {ChannelRead::Defaults, "", ""};
    engine::JsonReadResult parsed = engine::readJson(text);
    if (!parsed) return {ChannelRead::NotJson, "", parsed.error};
    const json& data = *parsed.value;
    const auto& rules = keyRules();
    // Valid JSON of another kind, such as an array, is reported under the first key,
    // "channelName", with nothing stored.
    if (!data.is_object())
        return {ChannelRead::StoppedAtKey, std::string(rules.front().key),
                "expected a JSON object, got " + shortDump(data)};
    for (const KeyRule& r : rules) {
        auto found = data.find(r.key);
        const json* value = found == data.end() ? nullptr : &*found;
        // An absent key succeeds in apply(), so `value` is not null when the error text reads it.
        // If "mail" fails, channelName is already stored and the keys from moreGames on are
        // untouched.
        if (!r.apply(value, stored))
            return {ChannelRead::StoppedAtKey, std::string(r.key),
                    "\"" + std::string(r.key) + "\" must be " + std::string(r.expected) + ", got " +
                        shortDump(*value)};
    }
    return {ChannelRead::Applied, "", ""};
}

}  // namespace game
