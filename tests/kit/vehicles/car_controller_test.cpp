#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using kit::ControlMode;

// A driver already seated in a car standing on the ground at the origin.
class CarTest : public KitTest {
protected:
    void seatDriver(ControlMode mode) {
        ground();
        controls(mode);
        slots().driving = true;  // in touch mode, what keeps him seated
        vehicle = car("Car", {0, 0, 0});
        driving().getIn(*player({-6, 0, 0}), *vehicle);
        world.tick(kFrame);
    }
    engine::GameObject* root() { return &vehicle->gameObject(); }
    // Puts the car at `speed` m/s straight ahead, as a shove would.
    void launch(float speed) {
        root()->getComponent<engine::Rigidbody>()->velocity = {0, 0, speed};
        world.tick(kFrame);
    }

    kit::CarController* vehicle = nullptr;
};

TEST_F(CarTest, TouchThrottleAcceleratesToTopSpeedAndShiftRaisesIt) {
    seatDriver(ControlMode::touch);
    slots().accelFwd = 1;
    run(1.0);
    EXPECT_NEAR(vehicle->speed(), 7.f, 0.3f);
    EXPECT_NEAR(position(root()).z, 3.5f, 0.4f);
    EXPECT_NEAR(position(root()).x, 0.f, 0.01f);

    run(3.0);
    EXPECT_NEAR(vehicle->speed(), 16.f, 0.1f);
    slots().shift = true;
    run(1.0);
    EXPECT_NEAR(vehicle->speed(), 16.f * 1.3f, 0.1f);
    slots().shift = false;
    slots().accelFwd = 0.5f;  // a half-pressed pedal: half the top speed
    run(4.0);
    EXPECT_NEAR(vehicle->speed(), 8.f, 0.1f);
}

TEST_F(CarTest, ReversePedalBrakesFirstThenBacksUp) {
    seatDriver(ControlMode::touch);
    launch(9);
    slots().accelBack = -1;
    run(0.25);  // 18 m/s² against the motion
    EXPECT_NEAR(vehicle->speed(), 9.f - 18.f * 0.25f, 0.3f);
    run(2.0);
    EXPECT_NEAR(vehicle->speed(), -6.f, 0.1f);
    float z = position(root()).z;
    run(0.5);
    EXPECT_NEAR(position(root()).z, z - 3.f, 0.1f);

    slots().accelFwd = 1;  // the forward pedal wins over the reverse one
    run(1.0);
    EXPECT_GT(vehicle->speed(), 0.f);
}

TEST_F(CarTest, SteeringEasesTowardSteerAmountAndTurnsWithSpeed) {
    seatDriver(ControlMode::touch);
    slots().steerAmount = 1;
    run(1.0);
    EXPECT_NEAR(heading(root()), 0.f, 0.01f);  // standing still it does not turn

    slots().steerAmount = 0;
    run(3.0);
    launch(16);
    slots().accelFwd = 1;
    slots().steerAmount = 1;
    world.tick(kFrame);
    EXPECT_NEAR(vehicle->steer(), 1.f - std::exp(-5.f / 60.f), 1e-4f);
    run(1.0 - kFrame);
    EXPECT_NEAR(vehicle->steer(), 1.f - std::exp(-5.f), 1e-3f);
    // 60 °/s at full steer and speed, the steer easing in: 60 * (1 - (1 - e^-5) / 5).
    EXPECT_NEAR(heading(root()), 48.1f, 1.5f);

    slots().steerAmount = -1;
    run(3.0);
    EXPECT_LT(heading(root()), 0.f);  // came round to the left past where it started
}

TEST_F(CarTest, SimpleModeFollowsTheKeyboardAndIgnoresTheSlots) {
    seatDriver(ControlMode::simple);
    slots().accelFwd = 1;
    slots().steerAmount = 1;
    run(1.0);
    EXPECT_NEAR(vehicle->speed(), 0.f, 1e-3f);

    input().setKey("W", true);
    input().setKey("D", true);
    run(1.0);
    EXPECT_NEAR(vehicle->speed(), 7.f, 0.3f);
    EXPECT_GT(heading(root()), 1.f);
    input().setKey("W", false);
    input().setKey("D", false);

    input().setKey("Space", true);  // the hand brake: 18 m/s², not the 4 of rolling
    run(0.25);
    EXPECT_NEAR(vehicle->speed(), 7.f - 18.f * 0.25f, 0.4f);
    input().setKey("Space", false);

    input().setKey("S", true);
    run(2.0);
    EXPECT_NEAR(vehicle->speed(), -6.f, 0.1f);
}

TEST_F(CarTest, AnEmptyCarIgnoresInputAndRollsToAStop) {
    seatDriver(ControlMode::touch);
    slots().accelFwd = 1;
    run(2.0);
    slots().driving = false;
    world.tick(kFrame);
    ASSERT_EQ(driving().vehicle(), nullptr);
    float speed = vehicle->speed();
    run(1.0);
    EXPECT_NEAR(vehicle->speed(), speed - 4.f, 0.3f);
    run(4.0);
    EXPECT_EQ(vehicle->speed(), 0.f);
    glm::vec3 stopped = position(root());

    input().setKey("W", true);
    controls(ControlMode::simple);
    run(1.0);
    EXPECT_NEAR(glm::distance(position(root()), stopped), 0.f, 0.01f);
}

TEST_F(CarTest, AWallStopsItWhateverThePedalSays) {
    seatDriver(ControlMode::touch);
    box("Wall", {0, 1, 12}, {20, 2, 1});
    slots().accelFwd = 1;
    run(4.0);
    EXPECT_LT(position(root()).z, 12.f - 0.5f - 2.f + 0.05f);
    EXPECT_LT(vehicle->speed(), 1.f);

    slots().accelFwd = 0;
    slots().accelBack = -1;
    run(1.0);
    EXPECT_LT(vehicle->speed(), -4.f);  // backs away at once, no built-up speed to undo
}

// Nose on a wall, a car the player steers turns away and one that meets it at
// an angle slides along it, instead of sticking there until it backs off.
TEST_F(CarTest, AgainstAWallItTurnsWhenSteeredAndSlidesAlongAtAnAngle) {
    seatDriver(ControlMode::touch);
    box("Wall", {0, 1, 3}, {40, 2, 1});  // its face 0.5 m ahead of the nose
    slots().accelFwd = 1;
    run(1.0);
    ASSERT_LT(vehicle->speed(), 1.f);
    slots().steerAmount = 1;
    run(1.5);
    EXPECT_GT(heading(root()), 30.f);

    slots().steerAmount = 0;
    float x = position(root()).x;
    run(1.5);
    EXPECT_GT(position(root()).x - x, 4.f) << "slid along the wall";
    EXPECT_LT(position(root()).z, 2.5f - 0.9f) << "and stayed this side of it";
}

TEST_F(CarTest, ABikeTurnsAtItsOwnRateAndLeansIntoTheTurn) {
    ground();
    controls(ControlMode::touch);
    auto* bike = car<kit::BikeController>("Bike", {0, 0, 0});
    engine::GameObject* frame = world.createObject("Frame", &bike->gameObject());
    bike->lean = frame;
    slots().driving = true;
    driving().getIn(*player({-6, 0, 0}), *bike);
    run(0.1);
    EXPECT_EQ(bike->turnRate, 90.f);

    slots().steerAmount = 1;
    run(1.0);
    EXPECT_NEAR(frame->transform().up().x, 0.f, 1e-4f);  // standing, it stays upright

    slots().steerAmount = 0;
    run(1.0);
    bike->gameObject().getComponent<engine::Rigidbody>()->velocity = {0, 0, 16};
    world.tick(kFrame);
    slots().accelFwd = 1;
    slots().steerAmount = 1;
    run(1.0);
    EXPECT_NEAR(heading(&bike->gameObject()), 90.f * 0.8013f, 2.f);
    // Leaning right: the frame's top goes toward the bike's right.
    glm::vec3 up = frame->transform().up();
    glm::vec3 right = bike->transform().right();
    EXPECT_NEAR(glm::degrees(std::asin(glm::dot(up, right))), 20.f * bike->steer(), 0.5f);
}

}  // namespace
}  // namespace kit_test
