#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {
class World;
}

namespace kit {

// What the HUD shows controls for at a moment.
struct HudState {
    bool driving = false;  // the player is at a wheel
    bool touch = false;    // the mission plays with the on-screen controls

    static HudState of(engine::World& world);
    friend bool operator==(const HudState&, const HudState&) = default;
};

// A piece of the HUD that is there only when it applies: on foot or at the
// wheel, with the touch controls or the keyboard. It switches its own object
// on and off and nothing else, so what hides a parent for its own reasons
// (the open map) keeps it hidden. It follows the state when it wakes, and
// every one follows when the state changes (showFor).
class HudControl : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HudControl>& c);

    bool onFoot = true;
    bool driving = true;
    bool touch = true;
    bool keyboard = true;

    bool shownIn(const HudState& state) const;
    void awake() override;

    // Every HudControl of the world, shown or hidden, follows `state`.
    static void showFor(engine::World& world, const HudState& state);
};

}  // namespace kit
