#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"
#include "kit/vehicles/vehicle_controller.hpp"

namespace kit {

// A vehicle's door: a trigger zone ("HandleTrigger", a child of the vehicle)
// where the player gets in and, once seated, gets out again. In touch mode
// the `driving` slot says in or out, and "E" asks the controller as its
// get-in and get-out buttons do; in simple mode "E" toggles.
class GetInZone : public engine::Component {
public:
    static void describe(engine::ClassBuilder<GetInZone>& c);

    engine::Handle<VehicleController> vehicle;  // default: the nearest one above

    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void showButton(bool shown);

    engine::Handle<engine::GameObject> player_;  // standing in the zone
};

}  // namespace kit
