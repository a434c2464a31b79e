/*
 * Walks a player to a car's door zone and checks when the get-in button shows, who is seated,
 * which camera runs and where the player steps out. In touch mode the driving slot is a state that
 * seats him while true and lets him out when false; in simple mode each press of E toggles. Every
 * test calls stage first, then moves the player with stepTo and changes the slots or keys.
 */
#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using kit::ControlMode;

// A car at the origin, the player 10 m to its left, and the scene's camera.
class GetInZoneTest : public KitTest {
protected:
    // The controls come before the car and player so the mode is in place on the first tick, and
    // the camera comes last because it needs the player as its target.
    void stage(ControlMode mode, bool withExitPoint = true) {
        ground();
        manager = controls(mode);
        vehicle = car("Car", {0, 0, 0}, withExitPoint);
        walker = player({-10, 0, 0});
        view = camera(walker);
        run(0.1);
    }
    void stepTo(glm::vec3 at) {
        // This is a jump, not a walk; the six frames after it let the zones notice who entered or
        // left.
        walker->transform().setPosition(at + glm::vec3(0, 0.91f, 0));
        run(0.1);
    }
    bool buttonShown() const { return manager->getInVehicle->activeSelf(); }
    bool seated() const { return driving().vehicle() == vehicle; }
    // Hides the base fixture's version, which is not const and could not be called from seated.
    kit::Driving& driving() const { return kit::Driving::of(world); }
    kit::PlayerCamera* onFootCamera() const { return view->getComponent<kit::PlayerCamera>(); }
    kit::VehicleCamera* wheelCamera() const { return view->getComponent<kit::VehicleCamera>(); }

    kit::MissionControls* manager = nullptr;
    kit::CarController* vehicle = nullptr;
    engine::GameObject* walker = nullptr;
    engine::GameObject* view = nullptr;
};

TEST_F(GetInZoneTest, TheButtonShowsAtTheDoorAndHidesAwayFromIt) {
    stage(ControlMode::touch);
    EXPECT_FALSE(buttonShown());
    stepTo({-2, 0, 0});
    EXPECT_TRUE(buttonShown());
    stepTo({-10, 0, 0});
    EXPECT_FALSE(buttonShown());
    // The zone ends at z = 1.5 and the nose at z = 2, so z = 6 is clear of both.
    stepTo({0, 0, 6});  // in front of the car is not at its door
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(seated());
}

TEST_F(GetInZoneTest, TouchModeSeatsWhileDrivingIsTrueAndLetsOutWhenItTurnsFalse) {
    stage(ControlMode::touch);
    slots().driving = true;  // asked for away from any door: nothing yet
    run(0.2);
    EXPECT_FALSE(seated());

    stepTo({-2, 0, 0});
    ASSERT_TRUE(seated());
    EXPECT_FALSE(walker->activeSelf());
    // He is not attached to the car, so his position has to be carried along with the seat.
    EXPECT_EQ(walker->parent(), nullptr);
    EXPECT_FALSE(buttonShown());
    EXPECT_FALSE(onFootCamera()->enabled());
    EXPECT_TRUE(wheelCamera()->enabled());
    EXPECT_EQ(wheelCamera()->target.get(), &vehicle->gameObject());

    slots().accelFwd = 1;
    run(2.0);
    EXPECT_GT(position(&vehicle->gameObject()).z, 5.f);
    // The tolerance allows a lag of one frame: at the top speed of 16 m/s that is 16 / 60 = 0.27
    // m.
    EXPECT_NEAR(glm::distance(position(walker), position(vehicle->seat.get())), 0.f, 0.3f);

    slots().driving = false;
    // Taken before the tick because the car is still rolling and carries its exit point onward.
    glm::vec3 exit = position(vehicle->exitPoint.get());
    world.tick(kFrame);
    EXPECT_FALSE(seated());
    EXPECT_TRUE(walker->activeSelf());
    EXPECT_NEAR(glm::distance(position(walker), exit), 0.f, 1e-3f);
    EXPECT_TRUE(onFootCamera()->enabled());
    EXPECT_FALSE(wheelCamera()->enabled());
    run(0.1);
    EXPECT_TRUE(buttonShown());  // he stands at the door again
}

TEST_F(GetInZoneTest, SimpleModeTogglesWithEAndStepsOutLeftWithoutAnExitPoint) {
    stage(ControlMode::simple, false);
    press("E");
    EXPECT_FALSE(seated());
    slots().driving = true;  // the touch slot means nothing here
    stepTo({-2, 0, 0});
    EXPECT_FALSE(seated());

    press("E");
    ASSERT_TRUE(seated());
    run(0.5);
    EXPECT_TRUE(seated());  // the same press does not let him out again

    // Turning the car shows that the step out follows the car's own left and not a fixed world
    // direction.
    vehicle->transform().setRotation(kit::headingRotation(90));  // facing +X: left is +Z
    run(0.1);
    glm::vec3 car = position(&vehicle->gameObject());
    press("E");
    EXPECT_FALSE(seated());
    EXPECT_NEAR(position(walker).x, car.x, 0.05f);
    EXPECT_NEAR(position(walker).z, car.z + 2.5f, 0.05f);
    EXPECT_NEAR(heading(walker), 90.f, 0.5f);
}

TEST_F(GetInZoneTest, LeavingOneOfTwoDoorsByCarForgetsTheOther) {
    stage(ControlMode::touch);
    auto* other = car("Other", {-4, 0, 0});
    // Turned round at x = -4, this car's zone covers world x from -3.25 to -0.75, exactly where
    // the first car's zone lies, so x = -2 is in both.
    other->transform().setRotation(kit::headingRotation(180));  // door to door with the first
    // Either car may take him, so both exits are moved 30 m out, far from both doors.
    other->exitPoint->transform().setLocalPosition({-30, 0, 0});
    vehicle->exitPoint->transform().setLocalPosition({-30, 0, 0});
    stepTo({-2, 0, 0});
    slots().driving = true;
    run(0.1);
    ASSERT_NE(driving().vehicle(), nullptr);

    slots().driving = false;
    run(0.1);
    ASSERT_EQ(driving().vehicle(), nullptr);
    // If the zone he did not use still counted him as inside, this request would seat him from
    // afar.
    slots().driving = true;  // far from both doors now
    run(0.2);
    EXPECT_EQ(driving().vehicle(), nullptr);
}

}  // namespace
}  // namespace kit_test
