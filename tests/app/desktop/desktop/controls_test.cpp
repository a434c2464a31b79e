#include <gtest/gtest.h>

#include "app/desktop/control_choice.hpp"
#include "app/desktop/gamepad.hpp"
#include "engine/settings/settings_store.hpp"

namespace desktop {
namespace {

using kit::ControlMode;

// The keyboard unless the player chose touch; a choice on the command line is
// remembered for the starts without one.
TEST(ControlChoiceTest, AskedOnceRememberedAfter) {
    auto store = engine::SettingsStore::inMemory();
    EXPECT_EQ(chooseControls(std::nullopt, *store), ControlMode::simple);
    EXPECT_EQ(chooseControls(ControlMode::touch, *store), ControlMode::touch);
    EXPECT_EQ(chooseControls(std::nullopt, *store), ControlMode::touch);
    EXPECT_EQ(chooseControls(ControlMode::simple, *store), ControlMode::simple);
    EXPECT_EQ(chooseControls(std::nullopt, *store), ControlMode::simple);
    store->setString(kControlsKey, "sideways");
    EXPECT_EQ(chooseControls(std::nullopt, *store), ControlMode::simple);
}

// A stick at rest inside its dead zone reads nothing; beyond it the reading
// runs from 0 to full tilt, both ways.
TEST(GamepadTest, SticksHaveADeadZone) {
    const std::pair<Sint16, float> cases[] = {
        {0, 0.f}, {3000, 0.f}, {-6000, 0.f}, {32767, 1.f}, {-32768, -1.f}, {16384, 0.375f},
    };
    for (auto [raw, value] : cases) EXPECT_NEAR(stickValue(raw), value, 0.01f) << raw;
}

}  // namespace
}  // namespace desktop
