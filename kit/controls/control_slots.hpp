#pragma once

#include <optional>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "kit/controls/control_mode.hpp"

namespace kit {

// The current mission's controls as the kit sees them; the mission's
// controller derives from this and registers itself in ControlSlots.
class MissionControls : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MissionControls>& c);

    ControlMode controlMode = ControlMode::simple;
    // The get-in button: the kit shows it while the player stands at a door.
    engine::Handle<engine::GameObject> getInVehicle;

    // What the get-in and get-out buttons ask for; in touch mode the kit asks
    // the same when the keyboard's E is pressed at a door or at the wheel.
    virtual void GetInVehicle() {}
    virtual void GetOutVehicle() {}
};

// The input slots that the on-screen controls write and the kit reads each
// step. One set per game instance, kept across scene loads; a scene load
// lets go of what the last scene's controls held, since their releases
// went with them.
struct ControlSlots {
    explicit ControlSlots(engine::World& world);

    float accelFwd = 0;     // forward throttle from the touch pedal
    float accelBack = 0;    // reverse throttle from the touch pedal
    float steerAmount = 0;  // steering target, -1..1
    bool shift = false;
    bool brake = false;
    bool driving = false;                     // touch mode: be seated in the vehicle at hand
    bool jump = false;                        // one jump; the character clears it
    engine::Handle<MissionControls> manager;  // null outside a mission
    // How the front end has missions played, whatever their scenes say (a
    // window: the keyboard); unset, each scene's own mode.
    std::optional<ControlMode> preferredMode;

    static ControlSlots& of(engine::World& world);
    void release() {
        accelFwd = accelBack = steerAmount = 0;
        shift = brake = jump = false;
    }
    bool touch() const { return manager && manager->controlMode == ControlMode::touch; }
};

}  // namespace kit
