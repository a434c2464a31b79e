#pragma once

#include <gtest/gtest.h>

#include "engine/settings/settings_store.hpp"
#include "engine/tween/fadeable.hpp"
#include "engine/tween/tween_manager.hpp"
#include "support/test_world.hpp"

namespace tween_test {

// The least a fade can drive.
class Glow : public engine::Component, public engine::Fadeable {
public:
    float alpha() const override { return level; }
    void setAlpha(float alpha) override { level = alpha; }
    float level = 0.5f;
};

// A world stepped in quarter seconds, which floats add up exactly.
class TweenTest : public ::testing::Test {
protected:
    static constexpr double kStep = 0.25;

    void frame(double seconds = kStep) { world.tick(seconds); }
    void run(double seconds) {
        for (int i = 0; i < int(seconds / kStep + 0.5); ++i) frame();
    }
    float x(const engine::GameObject* o) const { return o->transform().localPosition().x; }

    support::TestWorld world;
    engine::TweenManager& tweens = world.tweens();
    engine::GameObject* box = world.createObject("box");
};

}  // namespace tween_test
