/*
 * Checks how a channel answer in JSON becomes a settings record, and how far a bad answer may
 * change the stored one. The name tables come first, since a channel or platform name that matches
 * no entry stops a read. Each read then starts from a record with no field at its default, so that
 * a kept, a reset and a newly read value can be told apart. Outcome, key, error text and the whole
 * record are compared.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/bridge/channel.hpp"

using namespace game;

namespace game {
// Failure messages show the record field by field.
void PrintTo(const ChannelObj& c, std::ostream* out) {
    *out << "{" << nameOf(c.initChannel) << ", " << nameOf(c.platform) << ", \"" << c.mail << "\", "
         << c.moreGames << c.ysclBtn << c.showMail << c.showAdIcon << c.showLogout << c.showExit
         << c.showSideCard << ", " << c.safeSize << "}";
}
}  // namespace game

namespace {

TEST(ChannelNames, MatchTheHostsSpellingAndValuesExactly) {
    EXPECT_EQ(channelFromName("oppo"), Channel::oppo);
    // The numbers are pinned beside the names, because the round trip below would still pass if
    // entries changed places together with their names.
    EXPECT_EQ(static_cast<int>(*channelFromName("oppo")), 7);
    EXPECT_EQ(static_cast<int>(*channelFromName("google")), 22);
    EXPECT_EQ(static_cast<int>(*channelFromName("wx")), 24);
    EXPECT_EQ(static_cast<int>(*channelFromName("other")), 25);
    // This is the spelling the table matches and it must stay so; the plain "Other" is expected to
    // be unknown below.
    EXPECT_EQ(static_cast<int>(*platformFromName("Ohter")), 4);
    EXPECT_EQ(static_cast<int>(*platformFromName("Null")), 6);
    // Letter case, a trailing space and digits each make a name unknown, and both tables must
    // refuse every text here.
    for (const char* unknown : {"Oppo", "OPPO", "oppo ", "", "Other", "26"}) {
        EXPECT_EQ(channelFromName(unknown), std::nullopt) << unknown;
        EXPECT_EQ(platformFromName(unknown), std::nullopt) << unknown;
    }
    // Walks the channel values 0 to 25, so a missing or doubled name fails at its number.
    for (int i = 0; i <= 25; ++i) {
        auto c = static_cast<Channel>(i);
        EXPECT_EQ(channelFromName(nameOf(c)), c) << i;
    }
    for (int i = 0; i <= 6; ++i) {
        auto p = static_cast<Platform>(i);
        EXPECT_EQ(platformFromName(nameOf(p)), p) << i;
    }
    // One past the last channel and one below the first platform give an empty name, which the
    // lookups above refuse in turn.
    EXPECT_EQ(nameOf(static_cast<Channel>(26)), "");
    EXPECT_EQ(nameOf(static_cast<Platform>(-1)), "");
}

TEST(ChannelObj, DefaultsAreNullChannelAndNullPlatform) {
    ChannelObj record;
    // The seven switches stand in the order moreGames, ysclBtn, showMail, showAdIcon, showLogout,
    // showExit, showSideCard. The reader takes showExit before showLogout, so the two orders must
    // not be mixed up in the table below.
    EXPECT_EQ(record, ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false,
                                 false, false, false, 0));
    EXPECT_EQ(static_cast<int>(record.platform), 6);
}

// What was stored before each read: no field at its default, so that a reset shows.
const ChannelObj kOld(Channel::huawei, Platform::Ios, "old@example.com", true, true, true, true,
                      true, true, true, 7);

struct ReadCase {
    const char* what;
    std::string text;
    ChannelRead::Outcome outcome;
    // Empty for the outcomes that do not stop at a key, broken JSON included.
    std::string key;  // where it stopped
    ChannelObj after;
};

TEST(ReadChannelSettings, ReadsKeysInOrderAndStopsAtTheFirstUnreadableOne) {
    // Keys are read in a fixed order, whatever their order in the text. An absent key resets its
    // field, and an unusable value ends the read: fields before it keep what they were given, that
    // field and the later ones keep the old value. With platform "android" and safeSize 1, the
    // fields up to showLogout are reset and the read stops at platform, so Ios, the side card's
    // true and 7 stay, although safeSize itself was readable.
    const ReadCase cases[] = {
        {"empty text keeps everything", "", ChannelRead::Defaults, "", kOld},
        {"every key",
         R"({"channelName":"oppo","mail":"a@b.c","moreGames":true,"ysclBtn":false,
             "showMail":true,"showAdIcon":false,"showExit":true,"showLogout":false,
             "platform":"Android","showSideCard":true,"safeSize":88})",
         ChannelRead::Applied, "",
         ChannelObj(Channel::oppo, Platform::Android, "a@b.c", true, false, true, false, false,
                    true, true, 88)},
        {"no keys resets every field", "{}", ChannelRead::Applied, "", ChannelObj{}},
        {"platform absent is Null, not Android", R"({"channelName":"vivo","safeSize":-3})",
         ChannelRead::Applied, "",
         ChannelObj(Channel::vivo, Platform::Null, "", false, false, false, false, false, false,
                    false, -3)},
        {"unknown keys are ignored", R"({"extra":[1,2],"showExit":true})", ChannelRead::Applied, "",
         ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, true,
                    false, 0)},
        {"channel names match exactly", R"({"channelName":"Oppo","mail":"a@b.c"})",
         ChannelRead::StoppedAtKey, "channelName", kOld},
        {"a text for a bool stops there; earlier keys keep their new values",
         R"({"channelName":"vivo","mail":"a@b.c","moreGames":"true","ysclBtn":false})",
         ChannelRead::StoppedAtKey, "moreGames",
         ChannelObj(Channel::vivo, Platform::Ios, "a@b.c", true, true, true, true, true, true, true,
                    7)},
        {"absent keys before the stop are reset", R"({"platform":"android","safeSize":1})",
         ChannelRead::StoppedAtKey, "platform",
         ChannelObj(Channel::Null, Platform::Ios, "", false, false, false, false, false, false,
                    true, 7)},
        {"showExit is read before showLogout", R"({"showLogout":1,"showExit":true})",
         ChannelRead::StoppedAtKey, "showLogout",
         ChannelObj(Channel::Null, Platform::Ios, "", false, false, false, false, true, true, true,
                    7)},
        {"null is not a text", R"({"mail":null})", ChannelRead::StoppedAtKey, "mail",
         ChannelObj(Channel::Null, Platform::Ios, "old@example.com", true, true, true, true, true,
                    true, true, 7)},
        {"a number for a name", R"({"channelName":7})", ChannelRead::StoppedAtKey, "channelName",
         kOld},
        {"safeSize as a float", R"({"safeSize":3.0})", ChannelRead::StoppedAtKey, "safeSize",
         ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, false,
                    false, 7)},
        {"safeSize above int", R"({"safeSize":2147483648})", ChannelRead::StoppedAtKey, "safeSize",
         ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, false,
                    false, 7)},
        {"safeSize below int", R"({"safeSize":-2147483649})", ChannelRead::StoppedAtKey, "safeSize",
         ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, false,
                    false, 7)},
        {"safeSize at the bottom of int", R"({"safeSize":-2147483648})", ChannelRead::Applied, "",
         ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, false,
                    false, -2147483647 - 1)},
        {"safeSize as a text", R"({"safeSize":"5"})", ChannelRead::StoppedAtKey, "safeSize",
         ChannelObj(Channel::Null, Platform::Null, "", false, false, false, false, false, false,
                    false, 7)},
        {"an array is not an object", R"([{"channelName":"oppo"}])", ChannelRead::StoppedAtKey,
         "channelName", kOld},
        {"a number is not an object", "42", ChannelRead::StoppedAtKey, "channelName", kOld},
        {"broken JSON", R"({"channelName":"oppo")", ChannelRead::NotJson, "", kOld},
        {"trailing text", R"({"channelName":"oppo"} x)", ChannelRead::NotJson, "", kOld},
        {"invalid UTF-8", "{\"mail\":\"\xff\"}", ChannelRead::NotJson, "", kOld},
        {"nesting past the cap", std::string(200, '[') + std::string(200, ']'),
         ChannelRead::NotJson, "", kOld},
    };
    // The safeSize rows work the limits of a 32-bit int: 2147483648 and -2147483649 lie one
    // outside and leave 7, while -2147483648 is stored. That value is written as -2147483647 - 1
    // because 2147483648 does not fit an int before the minus is applied.
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, as a read changes the record in place and would otherwise
        // pass its result on to the next row.
        ChannelObj stored = kOld;
        ChannelRead read = readChannelSettings(c.text, stored);
        EXPECT_EQ(read.outcome, c.outcome);
        EXPECT_EQ(read.key, c.key);
        // An error text is due exactly when the read was neither Defaults nor Applied.
        EXPECT_EQ(read.error.empty(),
                  c.outcome == ChannelRead::Defaults || c.outcome == ChannelRead::Applied)
            << read.error;
        // For text that is not JSON this is the old record in full: the row with trailing text
        // holds a good channelName, yet huawei must stay.
        EXPECT_EQ(stored, c.after);
    }
}

}  // namespace
