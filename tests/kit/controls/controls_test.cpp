/*
 * Sends pointer events and messages straight to on-screen buttons and reads the result from the
 * input axes and the control slots. The buttons act on one shared input, where two of them may
 * name the same axis. The tests tick no frame, so each effect must show at once. The last test
 * looks the kit's classes up by name in the component registry.
 */
#include <string>

#include "engine/ui/pointer.hpp"
#include "kit/controls/axis_button.hpp"
#include "kit/controls/jump_button.hpp"
#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using engine::PointerPhase;

class ControlsTest : public KitTest {
protected:
    engine::GameObject* axisButton(const std::string& axis, float value) {
        engine::GameObject* o = world.createObject(axis + std::to_string(value));
        auto* b = o->addComponent<kit::AxisButton>();
        b->axis = axis;
        b->value = value;
        return o;
    }
    float axis(const char* name) { return input().getAxis(name); }
};

TEST_F(ControlsTest, AnAxisButtonHoldsItsAxisWhilePressed) {
    engine::GameObject* up = axisButton("Vertical", 1);
    engine::GameObject* down = axisButton("Vertical", -1);
    engine::GameObject* left = axisButton("Horizontal", -1);

    engine::sendPointer(*up, PointerPhase::Down);
    engine::sendPointer(*left, PointerPhase::Down);
    EXPECT_EQ(axis("Vertical"), 1.f);
    EXPECT_EQ(axis("Horizontal"), -1.f);
    // This button was not pressed, yet it names the axis the other one holds at 1; releasing it on
    // every Exit would give 0 here.
    engine::sendPointer(*down, PointerPhase::Exit);  // passing over another button
    EXPECT_EQ(axis("Vertical"), 1.f);

    engine::sendPointer(*up, PointerPhase::Up);
    EXPECT_EQ(axis("Vertical"), 0.f);
    engine::sendPointer(*left, PointerPhase::Exit);  // slid off the button
    EXPECT_EQ(axis("Horizontal"), 0.f);

    input().setKey("W", true);  // released, the axis follows the keys again
    // Had the release pinned the axis at 0 instead of letting go of it, the key could not bring it
    // to 1.
    EXPECT_EQ(axis("Vertical"), 1.f);
    input().setKey("W", false);

    engine::sendPointer(*down, PointerPhase::Down);
    // No Up or Exit is sent, so hiding the button must itself release the axis, or it would stay
    // at -1.
    down->setActive(false);  // the on-foot controls hidden mid-press
    EXPECT_EQ(axis("Vertical"), 0.f);
}

TEST_F(ControlsTest, TheJumpButtonAsksForOneJump) {
    engine::GameObject* button = world.createObject("jumpBtn");
    button->addComponent<kit::JumpButton>();
    ASSERT_TRUE(button->sendMessage("Jump"));
    EXPECT_TRUE(slots().jump);
}

TEST_F(ControlsTest, EveryKitClassIsKnownToContentByName) {
    for (const char* name :
         {"MissionControls", "AxisButton", "JumpButton", "CarController", "BikeController",
          "GetInZone", "ThirdPersonCharacter", "PlayerCamera", "VehicleCamera", "TrafficController",
          "TrafficPath", "TrafficCar", "Crosshair"}) {
        SCOPED_TRACE(name);
        const engine::ClassInfo* info = engine::ComponentRegistry::instance().find(name);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(info->create);
    }
}

}  // namespace
}  // namespace kit_test
