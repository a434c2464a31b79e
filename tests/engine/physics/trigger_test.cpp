/*
 * Checks when trigger colliders report the start and end of an overlap, and which objects hear of
 * it. The tests place colliders in a world, attach ContactLog components that collect lines such
 * as "enter Ball", "exit Ball" or "hit Ground", advance the world by ticks and compare the lines
 * in order. A log keeps its lines for the whole test, so later expectations repeat the earlier
 * ones. The lines carry object names, so renaming an object means changing the expected text.
 * Loops whose cases must not influence one another build their own TestWorld instead of using the
 * fixture's.
 */
#include "physics_fixture.hpp"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, BodyFallingThroughZoneEntersOnceExitsAndLandsBelow) {
    engine::GameObject* ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    engine::GameObject* zone = box("Zone", {0, 3, 0}, {4, 1, 4}, true);
    engine::GameObject* ball = sphere("Ball", {0, 6, 0}, 0.5f);
    body(ball);
    ContactLog* zoneLog = logOn(zone);
    ContactLog* ballLog = logOn(ball);
    ContactLog* groundLog = logOn(ground);
    groundLog->setEnabled(false);  // disabled scripts still hear of contacts

    run(3.0);

    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Ball", "exit Ball"));
    EXPECT_THAT(ballLog->lines, ElementsAre("enter Zone", "exit Zone", "hit Ground"));
    EXPECT_THAT(groundLog->lines, ElementsAre("hit Ball"));
    // The ground's top is at 0.5 and the ball's radius is 0.5, so it rests with its centre at 1.0.
    // Resting on the zone, whose top is at 3.5, would have left it at 4.0.
    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);  // the zone did not hold it up
}

TEST_F(TriggerTest, TeleportsOfEitherSideStartAndEndOverlaps) {
    engine::GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    engine::GameObject* crate = box("Crate", {10, 0, 0}, {1, 1, 1});
    ContactLog* zoneLog = logOn(zone);
    ContactLog* crateLog = logOn(crate);
    run(0.1);
    EXPECT_THAT(zoneLog->lines, IsEmpty());

    // The crate now spans x 0 to 1, inside the zone's -1 to 1. Moving the transform reports
    // nothing by itself; the tick that follows finds the overlap.
    crate->transform().setPosition({0.5f, 0, 0});
    world.tick(kFrame);
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Crate"));
    EXPECT_THAT(crateLog->lines, ElementsAre("enter Zone"));

    run(0.5);  // staying inside reports nothing more
    crate->transform().setPosition({10, 0, 0});
    world.tick(kFrame);
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Crate", "exit Crate"));

    // The zone now spans x 9 to 11 and y -0.5 to 1.5, which takes in the crate at x = 10. This
    // covers the case where the trigger is the side that moved.
    zone->transform().setPosition({10, 0.5f, 0});  // now the zone moves onto the crate
    world.tick(kFrame);
    EXPECT_THAT(crateLog->lines, ElementsAre("enter Zone", "exit Zone", "enter Zone"));
}

TEST_F(TriggerTest, ZoneStartsOnlyOnOverlapAndEndsOnceClearOfTheReleaseDistance) {
    // Unit half-sizes: the zone's right face is 1 m right of its centre.
    engine::GameObject* zone = box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    box("Crate", {5, 0, 0}, {2, 2, 2});
    ContactLog* zoneLog = logOn(zone);
    struct Move {
        float gap;  // between the zone and the crate, negative for an overlap
        std::vector<std::string> log;
    };
    // The rows are steps of one sequence, not independent cases: they share a zone and a log, so
    // each expected list holds everything reported so far and reordering rows changes the results.
    // The last row is closer than the row that kept the overlap, yet does not enter again, because
    // a start needs a real overlap.
    for (const Move& m : {
             Move{5e-4f, {}},  // near is not in
             Move{-1e-4f, {"enter Crate"}},
             Move{0.01f, {"enter Crate"}},  // kept within the release distance
             Move{0.03f, {"enter Crate", "exit Crate"}},
             Move{1e-4f, {"enter Crate", "exit Crate"}},
         }) {
        SCOPED_TRACE(m.gap);
        // The crate's left face is at x = 4 and the zone's right face is 1 m from its centre. A
        // gap of 0.03 puts the centre at 2.97 and the face at 3.97; a gap of -1e-4 puts the face
        // at 4.0001, just inside the crate.
        zone->transform().setPosition({3 - m.gap, 0, 0});
        world.tick(kFrame);
        EXPECT_EQ(zoneLog->lines, m.log);
    }
}

TEST_F(TriggerTest, TurnedBoxesMeetWhereTheirEdgesCross) {
    // A zone turned about z and a crate turned about y: their nearest edges
    // cross at right angles, 2 * sqrt(2) m apart less the gap, while every
    // face of each still overlaps the other's.
    for (float gap : {5e-3f, -5e-3f}) {
        SCOPED_TRACE(gap);
        // A new world for each gap means no overlap carries over from the other case, so the
        // release distance cannot affect the result.
        support::TestWorld w;
        engine::GameObject* zone = w.createObject("Zone");
        zone->transform().setRotation(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 0, 1)));
        auto* zoneBox = zone->addComponent<engine::BoxCollider>();
        zoneBox->setSize({2, 2, 2});
        zoneBox->setTrigger(true);
        engine::GameObject* crate = w.createObject("Crate");
        // Each box has half-size 1, so a 45 degree turn puts an edge sqrt(2) from its centre along
        // x. The two edges run along z and y, and only their cross product, the x axis, separates
        // the boxes at the positive gap. A test of face directions alone would report an overlap
        // there.
        crate->transform().setPosition({2 * std::sqrt(2.f) + gap, 0, 0});
        crate->transform().setRotation(glm::angleAxis(glm::radians(45.f), glm::vec3(0, 1, 0)));
        crate->addComponent<engine::BoxCollider>()->setSize({2, 2, 2});
        ContactLog* log = zone->addComponent<ContactLog>();
        w.tick(kFrame);
        EXPECT_EQ(log->lines.size(), gap < 0 ? 1u : 0u);
    }
}

TEST_F(TriggerTest, CompoundBodyReportsThePartThatTouchedToItsBodyObjectToo) {
    box("Ground", {0, 0, 0}, {20, 1, 20});
    engine::GameObject* zone = box("Zone", {2, 1.5f, 0}, {1, 1, 1}, true);
    engine::GameObject* car = object("Car", {0, 4, 0});
    // With rotation frozen the car stays level, so both parts come down at the same height and the
    // resting height below is exact.
    body(car, 100.f)->freezeRotation = true;
    for (auto [name, x] : {std::pair{"Left", -2.f}, std::pair{"Right", 2.f}}) {
        engine::GameObject* part = world.createObject(name, car);
        part->transform().setLocalPosition({x, 0, 0});
        part->addComponent<engine::BoxCollider>();
    }
    ContactLog* zoneLog = logOn(zone);
    ContactLog* carLog = logOn(car);
    ContactLog* rightLog = logOn(car->find("Right"));

    run(2.0);

    // The zone names the part, not the car. No exit follows, because the landed right part spans y
    // 0.5 to 1.5 and still overlaps the zone's 1 to 2. The left part, at x = -2, never comes near
    // it.
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Right"));
    EXPECT_THAT(rightLog->lines, ElementsAre("enter Zone", "hit Ground"));
    // Each part that lands is a pair of its own.
    EXPECT_THAT(carLog->lines, ElementsAre("enter Zone", "hit Ground", "hit Ground"));
    EXPECT_NEAR(car->transform().position().y, 1.0f, 0.02f);
}

TEST_F(TriggerTest, TriggerRidingOnKinematicBodyMeetsStaticSolids) {
    engine::GameObject* wall = box("Wall", {5, 0, 0}, {1, 4, 4});
    engine::GameObject* player = object("Player", {0, 0, 0});
    body(player)->isKinematic = true;
    engine::GameObject* sensor = world.createObject("Sensor", player);
    sensor->addComponent<engine::SphereCollider>()->setTrigger(true);
    ContactLog* playerLog = logOn(player);
    ContactLog* wallLog = logOn(wall);

    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 0.1 carry the player from 0 to 6, through the wall that spans x 4.5 to
        // 5.5. The move comes before the tick so that each tick sees the new place.
        player->transform().translate({0.1f, 0, 0});
        world.tick(kFrame);
    }

    EXPECT_THAT(playerLog->lines, ElementsAre("enter Wall"));
    // The wall hears the name of the child that holds the collider, while the player hears of the
    // wall because the body is on it.
    EXPECT_THAT(wallLog->lines, ElementsAre("enter Sensor"));
    EXPECT_NEAR(player->transform().position().x, 6.f,
                1e-4f);  // a kinematic body goes where it is put
}

TEST_F(TriggerTest, BodyMadeOnlyOfATriggerFallsThroughWhatItMeets) {
    engine::GameObject* ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    engine::GameObject* pickup = sphere("Pickup", {0, 3, 0}, 0.5f, true);
    body(pickup);
    ContactLog* groundLog = logOn(ground);
    run(2.0);
    EXPECT_THAT(groundLog->lines, ElementsAre("enter Pickup", "exit Pickup"));
    // A solid sphere of this radius would have stopped at 1.0 on the ground, so a height below -5
    // shows that a trigger gives its body no support.
    EXPECT_LT(pickup->transform().position().y, -5.f);
}

TEST_F(TriggerTest, CollidersThatDoNotTakePartReportNothing) {
    struct Case {
        const char* name;
        void (*switchOff)(engine::GameObject& zone);
    };
    for (const Case& c : {
             Case{"disabled collider",
                  [](engine::GameObject& z) {
                      z.getComponent<engine::BoxCollider>()->setEnabled(false);
                  }},
             Case{"inactive object", [](engine::GameObject& z) { z.setActive(false); }},
         }) {
        SCOPED_TRACE(c.name);
        support::TestWorld w;
        engine::GameObject* zone = w.createObject("Zone");
        zone->addComponent<engine::BoxCollider>()->setTrigger(true);
        ContactLog* zoneLog = zone->addComponent<ContactLog>();
        // Switched off before the first tick, so the zone never has an overlap that would need
        // ending.
        c.switchOff(*zone);
        engine::GameObject* ball = w.createObject("Ball");
        ball->transform().setPosition({0, 3, 0});
        ball->addComponent<engine::SphereCollider>();
        ball->addComponent<engine::Rigidbody>();
        ContactLog* ballLog = ball->addComponent<ContactLog>();
        for (int i = 0; i < 90; ++i) w.tick(kFrame);
        EXPECT_THAT(zoneLog->lines, IsEmpty());
        EXPECT_THAT(ballLog->lines, IsEmpty());
        // The ball starts at y = 3 and the zone sits at the origin, so ending below -3 also proves
        // that it passed the zone's place and that the empty logs mean something.
        EXPECT_LT(ball->transform().position().y, -3.f);  // fell through
    }
}

TEST_F(TriggerTest, SwitchingOffWhileOverlappingEndsWithoutExitAndSwitchingOnEntersAgain) {
    engine::GameObject* zone = box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    engine::GameObject* crate = box("Crate", {0, 0, 0}, {1, 1, 1});
    ContactLog* zoneLog = logOn(zone);
    ContactLog* crateLog = logOn(crate);
    world.tick(kFrame);
    // An assertion that stops the test, since the rest only makes sense once an overlap is under
    // way.
    ASSERT_THAT(zoneLog->lines, ElementsAre("enter Crate"));

    auto* collider = zone->getComponent<engine::BoxCollider>();
    collider->setEnabled(false);
    run(0.2);
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Crate"));
    EXPECT_THAT(crateLog->lines, ElementsAre("enter Zone"));

    collider->setEnabled(true);
    world.tick(kFrame);
    // The second enter has no exit before it: code that pairs enters with exits must allow for a
    // collider being switched off in between.
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Crate", "enter Crate"));
}

// Acts on the other side of each trigger start.
class ZoneAction : public engine::Component {
public:
    enum class Action { Destroy, Deactivate, Teleport };
    Action action = Action::Destroy;
    void onTriggerEnter(engine::Collider& other) override {
        engine::GameObject& o = other.gameObject();
        switch (action) {
            case Action::Destroy:
                tree().destroy(&o);
                break;
            case Action::Deactivate:
                o.setActive(false);
                break;
            case Action::Teleport:
                // Far enough from the zone at the origin to end the overlap, which a later check
                // then reports as an exit on both sides.
                o.transform().setPosition({50, 0, 0});
                break;
        }
    }
};

TEST_F(TriggerTest, HooksMayDestroyDeactivateOrTeleportTheOtherSide) {
    using Action = ZoneAction::Action;
    struct Case {
        Action action;
        std::vector<std::string> zoneLines, ballLines;
        bool ballRemains;
    };
    for (const Case& c : {
             // Destruction waits for the end of the frame, so the ball still hears of it.
             Case{Action::Destroy, {"enter Ball"}, {"enter Zone"}, false},
             // A deactivated ball leaves at once and hears nothing; the zone's
             // components after the one that did it still hear of the ball.
             Case{Action::Deactivate, {"enter Ball"}, {}, true},
             Case{Action::Teleport, {"enter Ball", "exit Ball"}, {"enter Zone", "exit Zone"}, true},
         }) {
        SCOPED_TRACE(int(c.action));
        support::TestWorld w;
        engine::GameObject* zone = w.createObject("Zone");
        zone->addComponent<engine::BoxCollider>()->setTrigger(true);
        zone->addComponent<ZoneAction>()->action = c.action;
        // Must be added after ZoneAction: the Deactivate row checks that a component behind the
        // acting one still gets the call.
        ContactLog* zoneLog = zone->addComponent<ContactLog>();
        engine::GameObject* ball = w.createObject("Ball");
        ball->addComponent<engine::SphereCollider>();
        // Without gravity the ball stays at the origin, inside the zone, so only the action can
        // end the overlap.
        ball->addComponent<engine::Rigidbody>()->useGravity = false;
        std::vector<std::string> ballLines;
        // The lines go to a vector outside the ball, because in the Destroy row the ball's own log
        // is gone before they are compared.
        ball->addComponent<ContactLog>()->out = &ballLines;
        // Tells afterwards whether the ball still exists, which a raw pointer to a destroyed
        // object could not.
        engine::Handle<engine::GameObject> ballHandle = ball;

        for (int i = 0; i < 10; ++i) w.tick(kFrame);
        EXPECT_EQ(zoneLog->lines, c.zoneLines);
        EXPECT_EQ(ballLines, c.ballLines);
        EXPECT_EQ(bool(ballHandle), c.ballRemains);
    }
}

}  // namespace
}  // namespace physics_test
