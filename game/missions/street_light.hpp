#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace game {

// A street light that a vehicle knocks over: the first hit gives it a body,
// so that it falls.
class streetlight : public engine::Component {
public:
    void onCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
