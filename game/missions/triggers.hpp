#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The player's mission zones: the box delivery, the police destination, the
// gangster meeting and the enemy's wake-up object.
class Triggers : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Triggers>& c);

    // Box delivery.
    engine::Handle<engine::GameObject> CollectedBoxPannel;
    engine::Handle<engine::GameObject> beercasedest;
    engine::Handle<engine::GameObject> Playercontro;  // the on-foot controls: left alone
    engine::Handle<engine::GameObject> beerbox;
    // Police destination.
    engine::Handle<engine::GameObject> PoliceDest;
    engine::Handle<engine::GameObject> Handletrig;
    // Gangster meeting.
    engine::Handle<engine::GameObject> fadecam;
    engine::Handle<engine::GameObject> gangsterdest;
    engine::Handle<engine::GameObject> gangsterobj;
    engine::Handle<engine::GameObject> okbtngngstr;
    engine::Handle<engine::GameObject> minimap;
    engine::Handle<engine::Text> gangstertext;
    std::string gangster;  // the speech line, taken from the label on the first frame

    // Timed steps of the contacts.
    void beerboxcol();
    void LevelComplete();
    void timeq();
    void PoliceReached();
    void fadein();
    void coro();
    void gngstroff();
    void fadeout();

    // For the scene's buttons.
    void OkBtn();
    void texT();
    void ShowAd();
    void adz() {}

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine Boss2TypeText();

    bool CompBool = true;  // the win is still to be shown
};

}  // namespace game
