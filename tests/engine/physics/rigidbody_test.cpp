/*
 * Runs bodies through the simulation and checks where they end up, how fast they move and which
 * contacts they report. It covers falling and resting, pushes, kinematic bodies, drag, teleports
 * by code and changes to components while the world runs. Tolerances are loose where contacts
 * settle; exact comparison is kept for what must not move at all, for a velocity that nothing acts
 * on and for runs that must repeat bit for bit.
 */
#include "physics_fixture.hpp"

namespace physics_test {
namespace {

using ::testing::ElementsAre;

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, SphereFallsOntoBoxAndRestsOnTop) {
    engine::GameObject* ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    engine::GameObject* ball = sphere("Ball", {0, 5, 0}, 0.5f);
    engine::Rigidbody* rb = body(ball);
    ContactLog* ballLog = logOn(ball);
    ContactLog* groundLog = logOn(ground);

    run(3.0);

    EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.02f);  // ground top 0.5 + radius
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-3f);
    EXPECT_LT(glm::length(rb->velocity), 0.05f);
    // One line after three seconds: lying on the ground does not report the contact again.
    EXPECT_THAT(ballLog->lines, ElementsAre("hit Ground"));
    EXPECT_THAT(groundLog->lines, ElementsAre("hit Ball"));

    // Falling about 4 m gives about 8.5 m/s; the ground sees the ball come down at it.
    EXPECT_NEAR(ballLog->collision.relativeVelocity.y, 8.6f, 0.4f);
    EXPECT_NEAR(groundLog->collision.relativeVelocity.y, -8.6f, 0.4f);
    ASSERT_FALSE(ballLog->collision.contacts.empty());
    EXPECT_NEAR(ballLog->collision.contacts[0].normal.y, 1.f, 1e-3f);
    EXPECT_NEAR(ballLog->collision.contacts[0].point.y, 0.5f, 0.05f);
    // This field holds the other side's body: null for the ball, since Ground has none, and the
    // ball's body for the ground.
    EXPECT_EQ(ballLog->collision.rigidbody, nullptr);
    EXPECT_EQ(groundLog->collision.rigidbody, rb);
}

TEST_F(RigidbodyTest, PushesChangeVelocityByTheirModeAndMass) {
    struct Case {
        engine::ForceMode mode;
        glm::vec3 push;
        glm::vec3 velocity;  // after the push, mass 2, one frame of 1/60 s
    };
    const float dt = float(kFrame);
    // Impulse and Force are divided by the mass of 2, VelocityChange and Acceleration are not;
    // Force and Acceleration also count for one frame. So a Force of 120 gives 120 / 60 / 2 = 1
    // m/s, and the same Acceleration gives 2.
    for (const Case& c : {
             Case{engine::ForceMode::Impulse, {4, 0, -2}, {2, 0, -1}},
             Case{engine::ForceMode::VelocityChange, {4, 0, 0}, {4, 0, 0}},
             Case{engine::ForceMode::Force, {120, 0, 0}, {120 * dt / 2, 0, 0}},
             Case{engine::ForceMode::Acceleration, {120, 0, 0}, {120 * dt, 0, 0}},
         }) {
        SCOPED_TRACE(int(c.mode));
        // A world for each case, so that no earlier push or motion adds to it.
        support::TestWorld w;
        engine::GameObject* o = w.createObject("Puck");
        o->addComponent<engine::SphereCollider>();
        auto* rb = o->addComponent<engine::Rigidbody>();
        rb->mass = 2;
        rb->useGravity = false;
        w.tick(kFrame);  // a frame's delta for the forces
        rb->addForce(c.push, c.mode);
        w.tick(kFrame);
        EXPECT_NEAR(glm::length(rb->velocity - c.velocity), 0.f, 1e-5f);
        // The step moves the body by its new velocity, not the one before the push: 2 m/s gives
        // 2/60 m in the same frame.
        EXPECT_NEAR(o->transform().position().x, c.velocity.x * dt, 1e-5f);
    }
}

TEST_F(RigidbodyTest, KinematicBodiesIgnorePushesAndGravity) {
    engine::GameObject* o = sphere("Lift", {0, 2, 0}, 0.5f);
    engine::Rigidbody* rb = body(o);
    rb->isKinematic = true;
    rb->addForce({0, 100, 0}, engine::ForceMode::Impulse);
    run(1.0);
    // Compared exactly: neither the impulse nor a second of gravity may shift it at all.
    EXPECT_EQ(o->transform().position(), glm::vec3(0, 2, 0));
}

TEST_F(RigidbodyTest, KinematicBodyPushesADynamicOne) {
    box("Ground", {0, -0.5f, 0}, {40, 1, 40});
    engine::GameObject* crate = box("Crate", {2, 0.5f, 0}, {1, 1, 1});
    body(crate, 1.f);
    engine::GameObject* pusher = box("Pusher", {0, 0.5f, 0}, {1, 1, 1});
    body(pusher)->isKinematic = true;
    ContactLog* crateLog = logOn(crate);
    // Lets the crate meet the ground before the pusher reaches it, which fixes the order of the
    // first two lines.
    run(0.5);
    for (int i = 0; i < 60; ++i) {
        // Sixty moves of 0.05 carry the pusher from 0 to 3. The gap to the crate is 1 m, so
        // contact comes about a third of the way through.
        pusher->transform().translate({0.05f, 0, 0});
        world.tick(kFrame);
    }
    // The knock may make the crate hop, so more starts may follow.
    ASSERT_GE(crateLog->lines.size(), 2u);
    EXPECT_EQ(crateLog->lines[0], "hit Ground");
    EXPECT_EQ(crateLog->lines[1], "hit Pusher");
    EXPECT_GT(crate->transform().position().x, 3.9f);  // ahead of the pusher's face at 3.5
    EXPECT_NEAR(pusher->transform().position().x, 3.f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsAndFrozenRotationHoldsWhateverTheSpin) {
    engine::GameObject* o = box("Block", {0, 0, 0}, {1, 1, 1});
    engine::Rigidbody* rb = body(o);
    rb->useGravity = false;
    rb->drag = 1;
    rb->freezeRotation = true;
    rb->velocity = {10, 0, 0};
    rb->angularVelocity = {0, 5, 0};
    run(1.0);
    // Drag makes the speed decay exponentially: after 1 s at drag 1, 10 falls to about 3.68.
    EXPECT_NEAR(rb->velocity.x, 10 * std::exp(-1.f), 0.1f);
    EXPECT_EQ(o->transform().rotation(), glm::quat(1, 0, 0, 0));

    // Drag changed by code counts from the next step, each way.
    float before = rb->velocity.x;
    rb->drag = 0;
    run(0.5);
    EXPECT_NEAR(rb->velocity.x, before, 1e-4f);
    rb->drag = 2;
    run(0.5);
    // Drag 2 over half a second has the same exponent, 2 * 0.5 = 1.
    EXPECT_NEAR(rb->velocity.x, before * std::exp(-1.f), 0.05f);
}

TEST_F(RigidbodyTest, CodeMayTeleportADynamicBodyWhichKeepsItsVelocity) {
    engine::GameObject* o = sphere("Ball", {0, 0, 0}, 0.5f);
    engine::Rigidbody* rb = body(o);
    rb->useGravity = false;
    rb->velocity = {0, 0, 3};
    run(0.5);
    o->transform().setPosition({100, 0, 0});
    world.tick(kFrame);
    EXPECT_NEAR(o->transform().position().x, 100.f, 1e-4f);
    // The teleport also set z back to 0, so what is left is one frame's travel at 3 m/s, 0.05 m.
    EXPECT_NEAR(o->transform().position().z, 3 * float(kFrame), 1e-5f);
    EXPECT_EQ(rb->velocity, glm::vec3(0, 0, 3));
}

TEST_F(RigidbodyTest, StepsAreFixedSoFrameRateAndRepeatsGiveTheSameMotion) {
    // A small pile that collides, bounces and settles: anything order-dependent shows.
    auto simulate = [](double frame, int frames, float timeScale = 1.f) {
        support::TestWorld w;
        w.time().setTimeScale(timeScale);
        engine::GameObject* ground = w.createObject("Ground");
        ground->addComponent<engine::BoxCollider>()->setSize({20, 1, 20});
        std::vector<engine::GameObject*> pile;
        for (int i = 0; i < 6; ++i) {
            engine::GameObject* o = w.createObject("Piece");
            // The small offsets in x and z keep the pieces from stacking in a straight column, so
            // they knock each other aside.
            o->transform().setPosition(
                {0.3f * float(i % 2), 1.5f + 1.1f * float(i), 0.2f * float(i % 3)});
            if (i % 2)
                o->addComponent<engine::BoxCollider>();
            else
                o->addComponent<engine::SphereCollider>();
            o->addComponent<engine::Rigidbody>();
            pile.push_back(o);
        }
        for (int i = 0; i < frames; ++i) w.tick(frame);
        std::vector<glm::vec3> positions;
        for (auto* o : pile) positions.push_back(o->transform().position());
        return positions;
    };
    auto reference = simulate(1.0 / 60, 120);
    EXPECT_EQ(simulate(1.0 / 60, 120), reference);
    // Both runs cover 2 s in 120 steps of 1/60 s, and the positions must match exactly, not
    // nearly.
    EXPECT_EQ(simulate(1.0 / 30, 60), reference);                    // two sub-steps a frame
    EXPECT_NE(simulate(1.0 / 60, 119), reference);                   // and the pile does move
    // With a time scale of 0, 120 frames leave the pile just as it was built.
    EXPECT_EQ(simulate(1.0 / 60, 120, 0.f), simulate(1.0 / 60, 0));  // paused
}

TEST_F(RigidbodyTest, BodiesFollowComponentsAndSizesChangedByCode) {
    engine::GameObject* ground = box("Ground", {0, 0, 0}, {10, 1, 10});
    engine::GameObject* crate = box("Crate", {0, 5, 0}, {1, 1, 1});
    run(0.2);
    EXPECT_EQ(crate->transform().position().y, 5.f);  // no body: it stays put

    crate->addComponent<engine::Rigidbody>();
    run(2.0);
    EXPECT_NEAR(crate->transform().position().y, 1.f, 0.02f);

    // The crate is now 3 tall and reaches into the ground. It has to be pushed up until its centre
    // rests at 0.5 + 1.5 = 2.
    crate->getComponent<engine::BoxCollider>()->setSize({1, 3, 1});
    run(1.0);
    EXPECT_NEAR(crate->transform().position().y, 2.f, 0.02f);

    // The body goes before the ground does, so the crate has nothing left that could make it fall.
    world.destroy(crate->getComponent<engine::Rigidbody>());
    ground->setActive(false);
    run(0.5);
    EXPECT_NEAR(crate->transform().position().y, 2.f,
                0.02f);  // static again: nothing holds it, it stays
}

TEST_F(RigidbodyTest, LongFramesSimulateAtMostAFewSubSteps) {
    engine::Rigidbody* rb = body(sphere("Ball", {0, 0, 0}, 0.5f));
    world.tick(1.0 / 3);
    // The frame lasts as long as 20 steps, but gravity has acted for kMaxSubSteps of them only.
    EXPECT_NEAR(rb->velocity.y, -9.81f * float(engine::PhysicsWorld::kMaxSubSteps * kFrame), 1e-4f);
}

}  // namespace
}  // namespace physics_test
