#include "physics_fixture.hpp"

// Capsules against boxes: characters on the ground, against walls, on slopes.

namespace physics_test {
namespace {

using ::testing::ElementsAre;

using CapsuleContactTest = PhysicsTest;

engine::GameObject* capsule(support::WorldView w, const char* name, const glm::vec3& position,
                            int direction) {
    engine::GameObject* o = w.createObject(name);
    o->transform().setPosition(position);
    auto* c = o->addComponent<engine::CapsuleCollider>();
    c->setRadius(0.5f);
    c->setHeight(2);
    c->setDirection(direction);
    return o;
}

TEST_F(CapsuleContactTest, CapsulesComeToRestOnBoxesAsTheirShapesSay) {
    struct Case {
        const char* what;
        int direction;
        float groundTurn;  // degrees about Y
        bool freeze;
        float restY;
    };
    for (const Case& c : {
             Case{"standing", 1, 0, true, 1.5f},
             Case{"lying along X", 0, 0, false, 1.f},
             Case{"lying along Z on a turned box", 2, 30, false, 1.f},
         }) {
        SCOPED_TRACE(c.what);
        support::TestWorld w;
        engine::GameObject* ground = w.createObject("Ground");
        ground->transform().setEulerAngles({0, c.groundTurn, 0});
        ground->addComponent<engine::BoxCollider>()->setSize({10, 1, 10});  // top at 0.5
        engine::GameObject* o = capsule(w, "Capsule", {0, 3, 0}, c.direction);
        o->addComponent<engine::Rigidbody>()->freezeRotation = c.freeze;
        ContactLog* log = o->addComponent<ContactLog>();
        for (int i = 0; i < 180; ++i) w.tick(kFrame);

        glm::vec3 p = o->transform().position();
        EXPECT_NEAR(p.y, c.restY, 0.02f);
        EXPECT_NEAR(glm::length(glm::vec2(p.x, p.z)), 0.f, 0.02f);  // nor rolled away
        EXPECT_GT(std::abs(glm::dot(o->transform().rotation(), glm::quat(1, 0, 0, 0))), 0.9999f);
        EXPECT_THAT(log->lines, ElementsAre("hit Ground"));
        ASSERT_FALSE(log->collision.contacts.empty());
        for (const engine::ContactPoint& point : log->collision.contacts) {
            EXPECT_NEAR(glm::distance(point.normal, glm::vec3(0, 1, 0)), 0.f, 1e-3f);
            EXPECT_NEAR(point.point.y, 0.5f, 0.05f);
        }
    }
}

TEST_F(CapsuleContactTest, BoxesComeToRestOnALyingCapsule) {
    // A box as a body of its own, and as an offset part of one (a compound);
    // narrower than the log's axis, so it rests on the middle of it.
    for (float offset : {0.f, 1.f}) {
        SCOPED_TRACE(offset);
        support::TestWorld w;
        capsule(w, "Log", {0, 0.5f, 0}, 0);  // static, its axis from x -0.5 to 0.5, its top at y 1
        engine::GameObject* crate = w.createObject("Crate");
        crate->transform().setPosition({-offset, 3, 0});
        engine::GameObject* part = w.createObject("Part", crate);
        part->transform().setLocalPosition({offset, 0, 0});
        part->addComponent<engine::BoxCollider>()->setSize({0.4f, 1, 1});
        crate->addComponent<engine::Rigidbody>()->freezeRotation = true;
        for (int i = 0; i < 180; ++i) w.tick(kFrame);
        EXPECT_NEAR(part->transform().position().y, 1.5f, 0.02f);
        EXPECT_NEAR(part->transform().position().x, 0.f, 0.02f);
    }
}

TEST_F(CapsuleContactTest, AWalkerStopsAtWallsStandsOnSlopesAndIsPushedOutOfWalls) {
    box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    engine::GameObject* wall = box("Wall", {5, 2, 0}, {1, 4, 10});  // its face at x 4.5
    engine::GameObject* walker = capsule(world, "Walker", {0, 1, 0}, 1);
    engine::Rigidbody* rb = body(walker);
    rb->freezeRotation = true;
    ContactLog* wallLog = logOn(wall);
    for (int i = 0; i < 120; ++i) {
        rb->velocity = {4, rb->velocity.y, 0};
        world.tick(kFrame);
    }
    EXPECT_NEAR(walker->transform().position().x, 4.f, 0.02f);
    EXPECT_NEAR(walker->transform().position().y, 1.f, 0.02f);
    EXPECT_THAT(wallLog->lines, ElementsAre("hit Walker"));
    ASSERT_FALSE(wallLog->collision.contacts.empty());
    EXPECT_NEAR(glm::distance(wallLog->collision.contacts[0].normal, glm::vec3(1, 0, 0)), 0.f,
                1e-3f);

    engine::GameObject* ramp = box("Ramp", {20, 0, 0}, {10, 1, 10});
    ramp->transform().setEulerAngles({0, 0, 10});
    walker->transform().setPosition({20, 3, 0});
    rb->velocity = glm::vec3(0.f);
    run(2.0);
    // The lower end's centre rests a radius above the ramp's top face.
    glm::vec3 up = ramp->transform().up();
    glm::vec3 lowerEnd = walker->transform().position() - glm::vec3(0, 0.5f, 0);
    EXPECT_NEAR(glm::dot(lowerEnd - ramp->transform().position(), up), 0.5f + 0.5f, 0.005f);

    // Put deep into the wall, near its face, it is pushed out through that face.
    walker->transform().setPosition({4.7f, 1, 0});
    rb->velocity = glm::vec3(0.f);
    run(1.0);
    EXPECT_NEAR(walker->transform().position().x, 4.f, 0.02f);
    EXPECT_NEAR(walker->transform().position().z, 0.f, 0.02f);
}

TEST_F(CapsuleContactTest, ACapsuleFallingThroughAZoneEntersAndLeavesIt) {
    engine::GameObject* zone = box("Zone", {0, 5, 0}, {3, 4, 3}, true);  // deeper than it is long
    engine::GameObject* o = capsule(world, "Capsule", {0, 12, 0}, 1);
    body(o)->freezeRotation = true;
    ContactLog* zoneLog = logOn(zone);
    run(1.2);  // all of it inside the zone now
    EXPECT_NEAR(o->transform().position().y, 5.f, 0.2f);
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Capsule"));
    run(1.0);
    EXPECT_THAT(zoneLog->lines, ElementsAre("enter Capsule", "exit Capsule"));
}

}  // namespace
}  // namespace physics_test
