/*
 * Switches HUD objects on and off from two facts: whether a vehicle is driven and whether touch
 * controls are in use. A control reads them itself when it wakes; later changes reach it through
 * showFor, which has to be called with the new state.
 */
#include "kit/hud/hud_control.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/world/world_access.hpp"
#include "kit/controls/control_slots.hpp"
#include "kit/vehicles/driving.hpp"

namespace kit {

HudState HudState::of(engine::World& world) {
    return {.driving = Driving::of(world).vehicle() != nullptr,
            .touch = ControlSlots::of(world).touch()};
}

void HudControl::describe(engine::ClassBuilder<HudControl>& c) {
    c.field("onFoot", &HudControl::onFoot)
        .field("driving", &HudControl::driving)
        .field("touch", &HudControl::touch)
        .field("keyboard", &HudControl::keyboard);
}

bool HudControl::shownIn(const HudState& state) const {
    // Both halves must agree: a control with driving on but touch off stays hidden at the wheel in
    // touch mode.
    return (state.driving ? driving : onFoot) && (state.touch ? touch : keyboard);
}

void HudControl::awake() {
    gameObject().setActive(shownIn(HudState::of(world())));
}

void HudControl::showFor(engine::World& world, const HudState& state) {
    // Hidden controls must be found too, or one switched off could never come back.
    for (HudControl* control : treeOf(world).findObjectsOfType<HudControl>(true))
        control->gameObject().setActive(control->shownIn(state));
}

}  // namespace kit
