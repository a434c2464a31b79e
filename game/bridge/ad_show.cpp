/*
 * Turns fixed moments of the game into ClientIdeSystem::Control requests, made of a ClientIde
 * method name and, for native ads, a position code such as "102". The class keeps no state; the
 * world comes in with each call. AdQuitFrom and AdIsOppo ask for the channel record first and
 * decide in the callback that receives it, so their effect waits for that answer. The remaining
 * helpers choose a text by display language or count days between two dates.
 */
#include "game/bridge/ad_show.hpp"

#include <cstdio>

#include "engine/core/scene_tree.hpp"
#include "engine/log/log.hpp"
#include "engine/world/world_access.hpp"
#include "game/bridge/client_ide.hpp"
#include "game/bridge/client_ide_system.hpp"
#include "game/bridge/language_manager.hpp"

namespace game {

namespace {

void native(engine::World& w, std::string_view code) {
    ClientIdeSystem::Control(w, ClientIde::Native, code);
}

// Sends the same method name as native() but adds Test::Yes; the win and loss points go this way.
void testNative(engine::World& w, std::string_view code) {
    ClientIdeSystem::Control(w, ClientIde::Native, code, Test::Yes);
}

std::string calendarDate(const engine::LocalDateTime& t) {
    // Three ints of at most 11 characters, two dashes and the closing zero need 36 bytes, so 40
    // cannot cut a date short.
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    return text;
}

}  // namespace

void AdShow::AdCom(engine::World& w) {
    native(w, "101");
}

// A pause makes two requests in this order: the common point "101", then the test interstitial.
void AdShow::AdPause(engine::World& w) {
    AdCom(w);
    ClientIdeSystem::Control(w, ClientIde::TestInterstitial, "");
}

void AdShow::AdLoad(engine::World& w) {
    native(w, "102");
}
void AdShow::AdLoadEnd(engine::World& w) {
    native(w, "144");
}
void AdShow::AdWin(engine::World& w) {
    testNative(w, "103");
}
void AdShow::AdLost(engine::World& w) {
    testNative(w, "104");
}
void AdShow::AdLevelChoose(engine::World& w) {
    native(w, "105");
}
void AdShow::AdHome(engine::World& w) {
    native(w, "106");
}
void AdShow::AdOther(engine::World& w) {
    native(w, "107");
}
void AdShow::AdInGame(engine::World& w) {
    native(w, "108");
}
void AdShow::AdInGamePause(engine::World& w) {
    native(w, "109");
}
void AdShow::AdStartToGame(engine::World& w) {
    native(w, "110");
}
void AdShow::AdQuit(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::Quit);
}
void AdShow::AdLogout(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::Logout);
}
void AdShow::AdYscl(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::Yscl);
}
void AdShow::AdMore(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::MoreExciting);
}
void AdShow::AdSideBar(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::onSideBar);
}
void AdShow::AdVibLong(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::vibLong);
}
void AdShow::AdVibShort(engine::World& w) {
    ClientIdeSystem::Control(w, ClientIde::vibShort);
}

void AdShow::AdAlert(engine::World& w, std::string_view ch, std::string_view en) {
    ClientIdeSystem::Control(w, ClientIde::Alert, AdFanYi(w, ch, en));
}

std::string AdShow::AdFanYi(engine::World& w, std::string_view ch, std::string_view en) {
    // A language other than Chinese gets `en`. The result is a copy, so it may outlive both views.
    return std::string(LanguageManager::mLanguage(w) == Language::Chinese ? ch : en);
}

std::string AdShow::AdMailLine(engine::World& w, std::string_view mail) {
    return AdFanYi(w, "客服邮箱:", "Email:") + std::string(mail);
}

void AdShow::AdQuitFrom(engine::World& w, std::function<void()> action,
                        std::function<void()> declined) {
    // Both functions are moved into the callback, which has to own them if the answer comes after
    // this call has returned.
    ClientIdeSystem::Control(w, ClientIde::ChannelInfo,
                             [&w, action = std::move(action),
                              declined = std::move(declined)](const ChannelObj& channel) {
                                 // With showExit set the host's dialog stays closed, even when
                                 // `action` is empty and nothing runs.
                                 if (channel.showExit) {
                                     if (action) action();
                                     return;
                                 }
                                 // `declined` follows as soon as the quit request returns; it is
                                 // not told what the player chose.
                                 AdQuit(w);
                                 if (declined) declined();
                             });
}

void AdShow::AdIsOppo(engine::World& w, std::function<void()> action) {
    ClientIdeSystem::Control(
        w, ClientIde::ChannelInfo, [&w, action = std::move(action)](const ChannelObj& channel) {
            treeOf(w).log().info("initChannel: " + std::string(nameOf(channel.initChannel)));
            // The match is exact: Channel::oppo_rpk and Channel::oppo_o_rpk do not run `action`.
            if (channel.initChannel == Channel::oppo && action) action();
        });
}

int AdShow::AdDayDiff(engine::World& w, const engine::LocalDateTime& start,
                      const engine::LocalDateTime& end) {
    // Day numbers leave out the time of day: 2024-05-01 23:59 to 2024-05-02 00:01 gives 1, logged
    // as "2024-05-02-2024-05-01=1".
    auto days = static_cast<int>(end.dayNumber() - start.dayNumber());
    treeOf(w).log().info(calendarDate(end) + "-" + calendarDate(start) + "=" +
                         std::to_string(days));
    return days;
}

}  // namespace game
