#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/time/wall_clock.hpp"

namespace engine {
class World;
}

namespace game {

// The named ad points: each tells the host one fixed moment with its position
// code; what the host shows there is its own choice.
class AdShow {
public:
    AdShow() = delete;

    static void AdCom(engine::World& w);
    static void AdPause(engine::World& w);
    static void AdLoad(engine::World& w);
    static void AdLoadEnd(engine::World& w);
    static void AdWin(engine::World& w);
    static void AdLost(engine::World& w);
    static void AdLevelChoose(engine::World& w);
    static void AdHome(engine::World& w);
    static void AdOther(engine::World& w);
    static void AdInGame(engine::World& w);
    static void AdInGamePause(engine::World& w);
    static void AdStartToGame(engine::World& w);
    static void AdQuit(engine::World& w);
    static void AdLogout(engine::World& w);
    static void AdYscl(engine::World& w);
    static void AdMore(engine::World& w);
    static void AdSideBar(engine::World& w);
    static void AdVibLong(engine::World& w);
    static void AdVibShort(engine::World& w);

    // The host's alert, in the display language.
    static void AdAlert(engine::World& w, std::string_view ch, std::string_view en);
    // The text of the display language.
    static std::string AdFanYi(engine::World& w, std::string_view ch, std::string_view en);

    // The support e-mail line: "客服邮箱:" or "Email:", then the address.
    static std::string AdMailLine(engine::World& w, std::string_view mail);

    // Runs `action` when the channel lets the game show its own exit panel, else
    // opens the host's quit dialog and then runs `declined`.
    static void AdQuitFrom(engine::World& w, std::function<void()> action,
                           std::function<void()> declined = {});
    // Runs `action` only on the oppo channel.
    static void AdIsOppo(engine::World& w, std::function<void()> action);

    // Whole calendar days from `start` to `end`; negative when `end` lies before.
    static int AdDayDiff(engine::World& w, const engine::LocalDateTime& start,
                         const engine::LocalDateTime& end);
};

}  // namespace game
