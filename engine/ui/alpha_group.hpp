#pragma once

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/fadeable.hpp"

namespace engine {

// Governs a whole subtree at once: its opacity multiplies into everything
// drawn below it, and it can make the buttons below it inert or let the
// pointer pass through them.
class AlphaGroup : public Component, public Fadeable {
public:
    static void describe(ClassBuilder<AlphaGroup>& c);

    float alpha() const override { return alpha_; }
    void setAlpha(float alpha) override;
    bool interactable = true;
    bool blocksRaycasts = true;

private:
    float alpha_ = 1.f;
};

}  // namespace engine
