/*
 * Hands the mission component classes to the engine's class registry, so that content can refer to
 * them by name. The classes are template arguments, so each header that declares one has to be
 * included here. A new mission component needs both its include and a place in one of the lists
 * below; without the registration, content that names it would not find it.
 */
#include "game/missions/register_missions.hpp"

#include "engine/core/class_info.hpp"
#include "game/missions/chasers.hpp"
#include "game/missions/fader.hpp"
#include "game/missions/game_control.hpp"
#include "game/missions/guns.hpp"
#include "game/missions/hide_after.hpp"
#include "game/missions/idle_scripts.hpp"
#include "game/missions/melee.hpp"
#include "game/missions/movers.hpp"
#include "game/missions/objectives.hpp"
#include "game/missions/player_control.hpp"
#include "game/missions/score.hpp"
#include "game/missions/shoot_script.hpp"
#include "game/missions/shown_while_stored.hpp"
#include "game/missions/street_light.hpp"
#include "game/missions/task_pop.hpp"
#include "game/missions/timer.hpp"
#include "game/missions/triggers.hpp"
#include "game/missions/tutorial.hpp"

namespace game {

void registerMissionComponents() {
    engine::registerComponents<GameControl, Timer, taskpop, tutorial, Speech, CBMessages>();
    // streetlight declares no describe of its own: it has no fields or methods to offer to
    // content, only its collision handler.
    engine::registerComponents<Triggers, carreached, beachcartrig, ambulancecomp, Drugcolcheck,
                               enemycheck, streetlight, bus_ads, fader>();
    engine::registerComponents<score, ShownWhileStored>();
    engine::registerComponents<Punching, PunchEnemy, bar, Enemyscript, dunny, PlayerControl,
                               HideAfter>();
    engine::registerComponents<ShootScript, RCCUIController, Shooting, Guncheck, Bullet,
                               ShootCame>();
    engine::registerComponents<windfanrotate, BEERBOXROT, type1Script, type2script, type3Script,
                               type4Script>();
}

}  // namespace game
