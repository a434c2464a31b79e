#include "physics_fixture.hpp"

#include <functional>

// Static colliders are only looked at again when something about them
// changes; these are the changes code makes after they have stood still.

namespace physics_test {
namespace {

using ::testing::ElementsAre;

using StillCollidersTest = PhysicsTest;

TEST_F(StillCollidersTest, ZoneMovedByItsParentMeetsAndLeavesAStillCrate) {
    engine::GameObject* crate = box("Crate", {10, 0, 0}, {1, 1, 1});
    engine::GameObject* rig = object("Rig", {0, 0, 0});
    engine::GameObject* zone = world.createObject("Zone", rig);
    auto* c = zone->addComponent<engine::BoxCollider>();
    c->setSize({2, 2, 2});
    c->setTrigger(true);
    ContactLog* crateLog = logOn(crate);
    run(0.5);

    rig->transform().setPosition({10, 0, 0});  // only the parent moves
    world.tick(kFrame);
    EXPECT_THAT(crateLog->lines, ElementsAre("enter Zone"));
    run(1.0);  // standing together: nothing more
    EXPECT_THAT(crateLog->lines, ElementsAre("enter Zone"));

    rig->setParent(nullptr);
    engine::GameObject* far = object("Far", {-20, 0, 0});
    rig->setParent(far);  // a new parent, elsewhere, moves it too
    world.tick(kFrame);
    EXPECT_THAT(crateLog->lines, ElementsAre("enter Zone", "exit Zone"));
}

TEST_F(StillCollidersTest, RaysSeeStillCollidersMovedThroughTheirParents) {
    engine::GameObject* street = object("Street", {0, 0, 0});
    engine::GameObject* wall = world.createObject("Wall", street);
    wall->transform().setLocalPosition({0, 0, 5});
    wall->addComponent<engine::BoxCollider>()->setSize({2, 2, 2});
    run(0.5);
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);

    street->transform().setPosition({0, 0, 10});
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 14.f, 1e-3f);

    street->transform().setLocalScale({1, 1, 2});  // the wall twice as deep, its centre at z 20
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 18.f, 1e-3f);
}

TEST_F(StillCollidersTest, RaysSeeMovesDeepBelowAndEditsAtOnce) {
    engine::GameObject* street = object("Street", {0, 0, 0});
    engine::GameObject* block = world.createObject("Block", street);
    engine::GameObject* wall = world.createObject("Wall", block);
    wall->transform().setLocalPosition({0, 0, 5});
    auto* wallBox = wall->addComponent<engine::BoxCollider>();
    wallBox->setSize({2, 2, 2});
    box("Post", {0, 0, 30}, {1, 1, 1});
    run(0.5);
    auto distance = [&] {
        engine::RaycastHit hit;
        return physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit) ? hit.distance : -1.f;
    };
    ASSERT_NEAR(distance(), 4.f, 1e-3f);

    // The street and the wall two levels below it, in either order: one move each.
    wall->transform().setLocalPosition({0, 0, 6});
    street->transform().setPosition({0, 0, 10});
    EXPECT_NEAR(distance(), 15.f, 1e-3f);
    street->transform().setPosition({0, 0, 0});
    wall->transform().setLocalPosition({0, 0, 5});
    EXPECT_NEAR(distance(), 4.f, 1e-3f);

    wallBox->setSize({2, 2, 4});  // an edit counts for the next query too
    EXPECT_NEAR(distance(), 3.f, 1e-3f);
    wallBox->setCenter({0, 0, 1});
    EXPECT_NEAR(distance(), 4.f, 1e-3f);

    // An object moved and destroyed before the next query leaves nothing behind.
    street->transform().setPosition({0, 0, 1});
    world.destroy(street);
    world.tick(kFrame);
    EXPECT_NEAR(distance(), 29.5f, 1e-3f);
}

// Colliders on a body ride along as it moves or turns; scaling it or giving a
// part a new parent moves them on it, and a body below another one moves with it.
TEST_F(StillCollidersTest, PartsRideOnTheirBodyUntilScaledOrGivenANewParent) {
    engine::Rigidbody* car = twoPartBody("Car", {0, 0, 0});
    car->isKinematic = true;
    engine::Rigidbody* truck = body(object("Truck", {0, 0, 40}));
    truck->isKinematic = true;
    engine::Rigidbody* crane = body(object("Crane", {0, 20, 0}));
    crane->useGravity = false;
    engine::GameObject* hook = sphere("Hook", {0, 0, 0}, 0.5f);
    hook->setParent(&crane->gameObject());
    body(hook)->isKinematic = true;
    run(0.1);
    auto seen = [&](glm::vec3 from, glm::vec3 direction) {
        engine::RaycastHit hit;
        if (!physics().raycast(from, direction, 100, hit)) return std::pair{std::string(), -1.f};
        return std::pair{hit.collider->gameObject().name(), hit.distance};
    };
    auto expectSeen = [&](glm::vec3 from, glm::vec3 direction, const std::string& name,
                          float distance) {
        auto [what, at] = seen(from, direction);
        EXPECT_EQ(what, name);
        EXPECT_NEAR(at, distance, 1e-3f) << name;
    };
    engine::Transform& carAt = car->transform();
    expectSeen({-10, 0, 0}, {1, 0, 0}, "Left", 7.5f);

    carAt.setPosition({0, 0, 10});
    carAt.setRotation(engine::quatFromEuler({0, 90, 0}));  // the left part now at z 12
    expectSeen({0, 0, 30}, {0, 0, -1}, "Left", 17.5f);

    carAt.setRotation(glm::quat(1, 0, 0, 0));
    carAt.setLocalScale({2, 1, 1});  // parts 4 m out, 2 m wide
    expectSeen({-10, 0, 10}, {1, 0, 0}, "Left", 5.f);

    // A part moved on the body as the body moves, in one frame.
    engine::GameObject* left = car->gameObject().find("Left");
    left->transform().setLocalPosition({-3, 0, 0});
    carAt.setPosition({0, 0, 0});
    expectSeen({-10, 0, 0}, {1, 0, 0}, "Left", 3.f);

    left->setParent(&truck->gameObject());  // kept at -3 along X on the truck, unscaled
    expectSeen({-10, 0, 0}, {1, 0, 0}, "Right", 13.f);
    expectSeen({-10, 0, 40}, {1, 0, 0}, "Left", 6.5f);
    truck->transform().setPosition({0, 0, 50});
    expectSeen({-10, 0, 50}, {1, 0, 0}, "Left", 6.5f);

    // The crane falls by the physics, which writes it back; the hook on it goes along.
    crane->useGravity = true;
    run(0.5);
    float craneY = crane->transform().position().y;
    ASSERT_LT(craneY, 19.f);
    expectSeen({0, 40, 0}, {0, -1, 0}, "Hook", 40.f - craneY - 0.5f);
}

// An object that moved with no collider below it gains one: its next moves carry it.
TEST_F(StillCollidersTest, CollidersThatComeBelowAMovingObjectMoveWithIt) {
    struct Case {
        const char* what;
        std::function<void(support::WorldView, engine::GameObject& rig)> bringWall;
    };
    const Case cases[] = {
        {"made there",
         [](support::WorldView w, engine::GameObject& rig) {
             w.createObject("Wall", &rig)->addComponent<engine::BoxCollider>();
         }},
        {"given a new parent",
         [](support::WorldView w, engine::GameObject& rig) {
             engine::GameObject* wall = w.createObject("Wall");
             wall->addComponent<engine::BoxCollider>();
             w.tick(kFrame);
             wall->setParent(&rig);
         }},
        {"switched on there",
         [](support::WorldView, engine::GameObject& rig) { rig.find("Off")->setActive(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::TestWorld w;
        engine::GameObject* rig = w.createObject("Rig");
        engine::GameObject* off = w.createObject("Off", rig);
        off->addComponent<engine::BoxCollider>();
        off->setActive(false);
        engine::GameObject* far = w.createObject("Far");  // something for the sync to keep
        far->transform().setPosition({0, 0, 90});
        far->addComponent<engine::BoxCollider>();
        for (float z : {1.f, 2.f, 3.f}) {
            rig->transform().setPosition({0, 0, z});
            w.tick(kFrame);
        }
        c.bringWall(w, *rig);
        w.tick(kFrame);
        rig->transform().setPosition({0, 0, 20});
        engine::RaycastHit hit;
        ASSERT_TRUE(w.physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
        EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
    }
}

TEST_F(StillCollidersTest, FieldsChangedByCodeCountFromTheNextStep) {
    engine::GameObject* ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    engine::GameObject* ball = sphere("Ball", {0, 3, 0}, 0.5f);
    body(ball);
    engine::GameObject* net = box("Net", {20, 2, 0}, {4, 1, 4}, true);
    engine::GameObject* stone = sphere("Stone", {20, 6, 0}, 0.5f);
    body(stone);
    run(2.0);
    ASSERT_NEAR(ball->transform().position().y, 1.f, 0.02f);
    ASSERT_LT(stone->transform().position().y, -10.f);  // through the net, a trigger zone

    auto* groundBox = ground->getComponent<engine::BoxCollider>();
    groundBox->setSize({10, 3, 10});  // the top rises from 0.5 to 1.5
    run(1.0);
    EXPECT_NEAR(ball->transform().position().y, 2.f, 0.02f);

    groundBox->setCenter({0, 1, 0});  // and once more, by its centre
    run(1.0);
    EXPECT_NEAR(ball->transform().position().y, 3.f, 0.02f);

    net->getComponent<engine::BoxCollider>()->setTrigger(false);
    stone->transform().setPosition({20, 6, 0});
    stone->getComponent<engine::Rigidbody>()->velocity = glm::vec3(0.f);
    run(2.0);
    EXPECT_NEAR(stone->transform().position().y, 3.f, 0.02f);  // on the net's top at 2.5
}

TEST_F(StillCollidersTest, AStandingPairEndsWhenASideTakesABodyAndLeaves) {
    for (bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame ? "moved as it takes a body" : "carried out later");
        support::TestWorld w;
        engine::GameObject* zone = w.createObject("Zone");
        auto* zoneBox = zone->addComponent<engine::BoxCollider>();
        zoneBox->setSize({4, 4, 4});
        zoneBox->setTrigger(true);
        ContactLog* zoneLog = zone->addComponent<ContactLog>();
        engine::GameObject* crate = w.createObject("Crate");
        crate->addComponent<engine::BoxCollider>();
        for (int i = 0; i < 30; ++i) w.tick(kFrame);
        ASSERT_THAT(zoneLog->lines, ElementsAre("enter Crate"));

        crate->addComponent<engine::Rigidbody>()->isKinematic = true;
        if (sameFrame) crate->transform().setPosition({10, 0, 0});
        w.tick(kFrame);
        EXPECT_EQ(zoneLog->lines.size(), sameFrame ? 2u : 1u);
        for (int i = 0; i < 30; ++i) {
            crate->transform().translate({0.5f, 0, 0});
            w.tick(kFrame);
        }
        EXPECT_THAT(zoneLog->lines, ElementsAre("enter Crate", "exit Crate"));
    }
}

TEST_F(StillCollidersTest, StillZonesOnTheGroundStayQuietWhileBodiesComeAndGo) {
    box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    std::vector<ContactLog*> zoneLogs;
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* zone = box("Zone", {float(i) * 5, 1, 0}, {3, 2, 3}, true);
        zoneLogs.push_back(logOn(zone));
    }
    run(0.5);
    for (ContactLog* log : zoneLogs) ASSERT_THAT(log->lines, ElementsAre("enter Ground"));

    // A ball flies through them all; the zones hear of the ball only.
    engine::GameObject* ball = sphere("Ball", {-5, 1, 0}, 0.5f);
    engine::Rigidbody* rb = body(ball);
    rb->useGravity = false;
    rb->velocity = {8, 0, 0};
    ContactLog* ballLog = logOn(ball);
    run(3.0);
    for (ContactLog* log : zoneLogs)
        EXPECT_THAT(log->lines, ElementsAre("enter Ground", "enter Ball", "exit Ball"));
    EXPECT_EQ(ballLog->lines.size(), 8u);
}

}  // namespace
}  // namespace physics_test
