#pragma once

#include <string>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/time/routine.hpp"
#include "engine/ui/text.hpp"

namespace game {

// The mission clock: counts down in game time, shows minutes and seconds, can
// be extended by a rewarded video, and raises the failure flag once when it
// runs out. The mission controller consumes the flag.
class Timer : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Timer>& c);

    float timeLeft = 0;  // seconds
    bool stop = true;    // halted; a scene that starts its clock at once sets it false
    engine::Handle<engine::Text> text;

    // The failure flag, one per game instance, kept across scene loads until a
    // consumer clears it.
    static bool& levelfailedz(engine::World& world);

    void startTimer(float from);
    void addTime_AD();
    void f();

    void start() override;
    void update() override;

    // The label's text for a split of the time left, "{0:0}:{1:00}".
    static std::string label(float minutes, float seconds);

private:
    // Splits timeLeft into minutes and seconds; false once it is below zero,
    // which shows as 0:00.
    bool split();
    void takeLabel();  // the mission controller's label, when there is one
    engine::Routine refreshLabel();

    float minutes = 0;
    float seconds = 0;
    bool Timerbool = true;
};

}  // namespace game
