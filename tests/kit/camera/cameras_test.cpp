#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using kit::ControlMode;

// The player (without physics, moved by hand) and the scene's camera.
class CameraTest : public KitTest {
protected:
    void SetUp() override {
        target = world.createObject("Player");
        target->setTag("Player");
        view = camera(target);
        world.tick(kFrame);
    }
    kit::PlayerCamera* onFoot() { return view->getComponent<kit::PlayerCamera>(); }
    kit::VehicleCamera* atWheel() { return view->getComponent<kit::VehicleCamera>(); }
    float fieldOfView() { return view->getComponent<engine::Camera>()->fieldOfView; }
    void expectAt(glm::vec3 expected, float tolerance = 1e-3f) {
        EXPECT_NEAR(glm::distance(position(view), expected), 0.f, tolerance)
            << position(view).x << " " << position(view).y << " " << position(view).z;
    }

    engine::GameObject* target = nullptr;
    engine::GameObject* view = nullptr;
};

// The view turns where the look turns it, not where he faces: walking left
// across the view does not swing it round.
TEST_F(CameraTest, ThePlayerCameraOrbitsWhereTheViewWasTurnedNotWhereHeFaces) {
    expectAt({0, 2.5f, -6});
    EXPECT_GT(view->transform().forward().z, 0.9f);
    EXPECT_LT(view->transform().forward().y, 0.f);  // looking down at him
    EXPECT_EQ(fieldOfView(), 60.f);
    EXPECT_FALSE(atWheel()->enabled());  // nobody drives yet

    target->transform().setPosition({10, 0, 5});
    target->transform().setRotation(kit::headingRotation(90));
    run(1.0);
    EXPECT_NEAR(heading(view), 0.f, 0.01f);
    expectAt({10, 2.5f, 5 - 6});

    input().addLook({90, 0});
    world.tick(kFrame);
    EXPECT_NEAR(onFoot()->heading(), 90.f, 0.01f);
    expectAt({10 - 6, 2.5f, 5});
    input().addLook({0, -30});  // the view turned down swings the camera up over him
    world.tick(kFrame);
    EXPECT_GT(position(view).y, 4.5f);
    EXPECT_NEAR(glm::distance(position(view), {10, 1.2f, 5}), std::hypot(1.3f, 6.f), 1e-3f);

    // Brought back after a drive, it starts right behind him, level.
    onFoot()->setEnabled(false);
    target->transform().setRotation(kit::headingRotation(-90));
    world.tick(kFrame);
    onFoot()->setEnabled(true);
    world.tick(kFrame);
    expectAt({10 + 6, 2.5f, 5});
}

// A wall between him and where the camera would stand does not stay between
// them: the camera rises to look over a low one and comes in before a high
// one; his own collider and a trigger zone do not count.
TEST_F(CameraTest, AWallBehindThePlayerNeverStandsBetweenHimAndTheCamera) {
    target->addComponent<engine::CapsuleCollider>();
    box("Zone", {0, 1, -2}, {6, 2, 0.5f})->getComponent<engine::BoxCollider>()->setTrigger(true);
    run(0.1);
    expectAt({0, 2.5f, -6});
    auto clearLine = [&] {
        glm::vec3 chest{0, 1.2f, 0};
        glm::vec3 toCamera = position(view) - chest;
        engine::RaycastHit hit;
        return !world.physics().raycast(chest, glm::normalize(toCamera), glm::length(toCamera),
                                        hit);
    };
    engine::GameObject* wall = box("Wall", {0, 2, -3.5f}, {10, 4, 1});
    run(0.1);
    EXPECT_TRUE(clearLine());
    EXPECT_GT(glm::distance(position(view), {0, 1.2f, 0}), 3.f) << "over the wall";
    EXPECT_GT(position(view).y, 4.f);

    wall->getComponent<engine::BoxCollider>()->setSize({10, 40, 1});  // too high to look over
    run(0.1);
    EXPECT_TRUE(clearLine());
    EXPECT_GT(position(view).z, -3.f - 0.01f);
    EXPECT_GT(view->transform().forward().z, 0.f);  // still looking at him
}

// Switched in game code, the view is over the shoulder at once, so a shot in
// the same frame goes along it; the look tilts it, and its reset levels it.
TEST_F(CameraTest, TheShootingViewIsPlacedAtOnceAimedByTheLookAndLevelledByItsReset) {
    onFoot()->setShooting(true);
    expectAt({0.6f, 1.6f, -1.6f});
    EXPECT_NEAR(view->transform().forward().y, 0.f, 1e-5f);
    input().addLook({0, 10});  // up
    world.tick(kFrame);
    EXPECT_NEAR(view->transform().forward().y, std::sin(glm::radians(10.f)), 1e-4f);
    onFoot()->resetShootingView();
    onFoot()->setShooting(true);
    EXPECT_NEAR(view->transform().forward().y, 0.f, 1e-5f);
    onFoot()->setShooting(false);
    expectAt({0, 2.5f, -6});
}

TEST_F(CameraTest, TheShootingViewLooksOverTheShoulderWithItsOwnFieldOfView) {
    target->transform().setRotation(kit::headingRotation(90));  // facing +X: right is -Z
    onFoot()->setEnabled(false);
    onFoot()->setEnabled(true);
    onFoot()->shooting = true;
    world.tick(kFrame);
    EXPECT_EQ(fieldOfView(), 40.f);
    expectAt({-1.6f, 1.6f, -0.6f});
    EXPECT_NEAR(heading(view), 90.f, 0.01f);

    onFoot()->shooting = false;
    world.tick(kFrame);
    EXPECT_EQ(fieldOfView(), 60.f);
    expectAt({-6, 2.5f, 0});
}

// Behind a bus the chase view stands as much further back and higher up as the
// bus is longer and taller than a car, so that it never looks from inside it.
TEST_F(CameraTest, TheChaseViewOfALongVehicleStandsClearOfItsBody) {
    ground();
    controls(ControlMode::simple);
    auto* bus = car("Bus", {0, 0, 0});
    bus->gameObject().getComponent<engine::BoxCollider>()->setSize({2.6f, 3, 11});
    target->addComponent<engine::Rigidbody>();
    target->addComponent<engine::CapsuleCollider>();
    run(0.1);
    kit::Driving::of(world).getIn(*target, *bus);
    world.tick(kFrame);
    glm::vec3 at = position(&bus->gameObject());
    // 11 m against a car's 4.4: 3.3 m further back; 3 m against 1.5: 1.5 m higher.
    expectAt({at.x, at.y + 3 + 1.5f, at.z - 8 - 3.3f}, 0.01f);
    EXPECT_LT(position(view).z, at.z - 5.5f);
}

TEST_F(CameraTest, TheVehicleCameraFollowsTheSeatedVehicleInTheChosenView) {
    ground();
    controls(ControlMode::simple);
    auto* vehicle = car("Car", {20, 0, 0});
    engine::GameObject* body = &vehicle->gameObject();
    body->transform().setRotation(kit::headingRotation(90));
    target->addComponent<engine::Rigidbody>();
    target->addComponent<engine::CapsuleCollider>();
    run(0.1);
    kit::Driving::of(world).getIn(*target, *vehicle);
    world.tick(kFrame);
    ASSERT_TRUE(atWheel()->enabled());
    EXPECT_FALSE(onFoot()->enabled());
    EXPECT_EQ(fieldOfView(), 65.f);

    struct Case {
        int index;
        glm::vec3 offset;  // right, up, ahead of the car, which faces +X
    };
    for (Case c : {Case{0, {0, 3, -8}}, Case{1, {0, 1.2f, 0.5f}}, Case{2, {0, 12, -6}},
                   Case{3, {0, 3, -8}}}) {
        SCOPED_TRACE(c.index);
        atWheel()->index = c.index;
        world.tick(kFrame);
        glm::vec3 car = position(body);
        expectAt({car.x + c.offset.z, car.y + c.offset.y, car.z - c.offset.x});
        EXPECT_GT(view->transform().forward().x, 0.6f);  // looking the way the car goes
    }
}

}  // namespace
}  // namespace kit_test
