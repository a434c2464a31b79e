#pragma once

#include <functional>

namespace game {

class BasePanel;

// Where a way out of a mission leads once the loading bar is full.
enum class Exit {
    Mission,  // through "LoadScene", to the mission "Levelclick" names
    Reload,   // the active scene again, by its own name
    Menu,
};

// The one way out of the pause and result panels. Time runs again first, so
// that the panels hidden here finish their fade. Starting a mission costs a
// brawn, as it does from the level map: with none, the brawn panel opens and
// nothing else happens (`from` stays, the mission runs on behind both).
// Otherwise the brawn is paid, `prepare` runs, the loading bar shows, `from`
// and the in-game overlay are hidden, the mission is left (its result is
// decided and nothing of it fires any more), and the bar's end leads to `exit`.
void leaveMission(BasePanel& from, Exit exit, const std::function<void()>& prepare = {});

}  // namespace game
