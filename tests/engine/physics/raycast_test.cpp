/*
 * Checks ray queries against boxes, spheres and capsules: which collider is met, how far away, at
 * what point and with what normal. Scenes are small enough to work out the expected distances by
 * hand from positions and sizes. Many tests change the scene and cast again without a tick,
 * because a query has to see colliders as they are at that moment. Others cover triggers, parts of
 * bodies, scaled and turned shapes, a crowded row and objects built from JSON data.
 */
#include "physics_fixture.hpp"

#include <nlohmann/json.hpp>

namespace physics_test {
namespace {

using RaycastTest = PhysicsTest;

// Keeps the order of the hits, so the tests can check that raycastAll sorts by distance.
std::vector<std::string> namesOf(const std::vector<engine::RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const auto& h : hits) names.push_back(h.collider->gameObject().name());
    return names;
}

TEST_F(RaycastTest, HitsTheNearestColliderWithinReach) {
    // Far is made before Near, so taking the first collider made would give the wrong answer.
    box("Far", {0, 0, 10}, {2, 2, 2});
    box("Near", {0, 0, 5}, {2, 2, 2});
    sphere("Behind", {0, 0, -5}, 1);

    engine::RaycastHit hit;
    // The direction has length 2, yet the distance is the 4 m to Near's face at z 4: distances are
    // in world units, not multiples of the direction.
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 2}, 100, hit));  // direction need not be unit
    EXPECT_EQ(hit.collider->gameObject().name(), "Near");
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.point - glm::vec3(0, 0, 4)), 0.f, 1e-3f);
    EXPECT_NEAR(glm::length(hit.normal - glm::vec3(0, 0, -1)), 0.f, 1e-3f);

    // Starts at Near's centre, so the next face is Far's at z 9, again 4 m on.
    ASSERT_TRUE(physics().raycast({0, 0, 5}, {0, 0, 1}, 100, hit));  // from inside Near: not seen
    EXPECT_EQ(hit.collider->gameObject().name(), "Far");
    EXPECT_NEAR(hit.distance, 4.f, 1e-3f);

    // A reach of 3.9 stops short of the face at 4, and a reach of 0 finds nothing.
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 3.9f, hit));
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 1, 0}, 100, hit));
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 0, hit));
    // From z -20 the faces lie 14, 24 and 29 away, so a reach of 25 drops Far. Behind was made
    // last but comes first.
    EXPECT_THAT(namesOf(physics().raycastAll({0, 0, -20}, {0, 0, 1}, 100)),
                ::testing::ElementsAre("Behind", "Near", "Far"));
    EXPECT_THAT(namesOf(physics().raycastAll({0, 0, -20}, {0, 0, 1}, 25)),
                ::testing::ElementsAre("Behind", "Near"));
}

TEST_F(RaycastTest, TriggersAreSeenOnlyWhenAsked) {
    box("Zone", {0, 0, 3}, {2, 2, 2}, true);
    box("Wall", {0, 0, 8}, {2, 2, 2});
    engine::RaycastHit hit;
    // The zone's face is nearer, at z 2, but a trigger neither counts as a hit nor blocks the ray
    // unless asked for.
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit, true));
    EXPECT_EQ(hit.collider->gameObject().name(), "Zone");
    EXPECT_THAT(namesOf(physics().raycastAll({0, 0, 0}, {0, 0, 1}, 100)),
                ::testing::ElementsAre("Wall"));
    EXPECT_THAT(namesOf(physics().raycastAll({0, 0, 0}, {0, 0, 1}, 100, true)),
                ::testing::ElementsAre("Zone", "Wall"));
}

TEST_F(RaycastTest, SizesFollowCapsuleAxisAndWorldScale) {
    engine::GameObject* capsule = object("Capsule", {0, 0, 0});
    auto* c = capsule->addComponent<engine::CapsuleCollider>();
    c->setRadius(0.5f);
    // The height includes the round ends: the capsule reaches x ±2, and its straight part runs to
    // ±1.5.
    c->setHeight(4);
    c->setDirection(0);  // along X

    engine::GameObject* parent = object("Parent", {0, 20, 0});
    // The parent's x scale of 2 and the child's y scale of 3 combine to a box 2 by 3 by 1 in the
    // world. The y scale also stretches the centre offset, 0.5 * 3 = 1.5.
    parent->transform().setLocalScale({2, 1, 1});
    engine::GameObject* scaled = world.createObject("Scaled", parent);
    scaled->transform().setLocalScale({1, 3, 1});
    scaled->addComponent<engine::BoxCollider>()->setCenter({0, 0.5f, 0});  // 1.5 up in the world

    struct Ray {
        const char* what;
        glm::vec3 origin, direction;
        float distance;  // to the surface hit; negative: a miss
    };
    for (const Ray& r : {
             Ray{"capsule end", {-10, 0, 0}, {1, 0, 0}, 8.f},
             Ray{"capsule side", {1.4f, 10, 0}, {0, -1, 0}, 9.5f},
             Ray{"past the capsule's end", {2.1f, 10, 0}, {0, -1, 0}, -1},
             Ray{"scaled box side", {-10, 21.5f, 0}, {1, 0, 0}, 9.f},  // half width 1
             Ray{"scaled box top", {0, 30, 0}, {0, -1, 0}, 7.f},       // spans y 20..23
             Ray{"scaled box front", {0.9f, 21.5f, -10}, {0, 0, 1}, 9.5f},
         }) {
        SCOPED_TRACE(r.what);
        engine::RaycastHit hit;
        bool hitSomething = physics().raycast(r.origin, r.direction, 100, hit);
        EXPECT_EQ(hitSomething, r.distance >= 0);
        // A wrong hit or miss is already reported above; the distance means something only when
        // both sides agree on a hit.
        if (hitSomething && r.distance >= 0) {
            EXPECT_NEAR(hit.distance, r.distance, 2e-3f);
        }
    }
}

TEST_F(RaycastTest, RaysSeeCollidersAsTheyAreNowAndNamesThePartOfABody) {
    engine::GameObject* wall = box("Wall", {0, 0, 5}, {2, 2, 2});
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));

    wall->transform().setPosition({0, 0, 50});  // no frame in between
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 49.f, 1e-3f);

    // Switching the collider off counts for the next query, again with no tick.
    wall->getComponent<engine::BoxCollider>()->setEnabled(false);
    EXPECT_FALSE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit));

    engine::Rigidbody* rb = twoPartBody("Car", {0, 0, 10});
    rb->isKinematic = true;
    // The car was made after the last query and is found at once. Its right part is centred at x
    // 2, z 10, so its face is at 9.5.
    ASSERT_TRUE(physics().raycast({2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Right");
    // The hit names the part's own collider; the body that carries it is reached through
    // attachedRigidbody().
    EXPECT_EQ(hit.collider->attachedRigidbody(), rb);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    ASSERT_TRUE(physics().raycast({-2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Left");
}

TEST_F(RaycastTest, RaysMeetTurnedSolidsOnTheirSurfaces) {
    engine::GameObject* crate = box("Crate", {0, 0, 10}, {2, 2, 2});
    crate->transform().setEulerAngles({0, 45, 0});
    engine::GameObject* log = object("Log", {0, 0, -10});
    log->transform().setEulerAngles({0, 0, 90});  // lying along X, its caps' centres at x ±1
    auto* logShape = log->addComponent<engine::CapsuleCollider>();
    logShape->setRadius(0.5f);
    // Height 3 less two radii of 0.5 leaves 2 between the caps' centres, so the log ends at x ±1.5
    // and a ray at 1.6 passes it.
    logShape->setHeight(3);
    sphere("Ball", {10, 0, 0}, 1);
    box("Wall", {5, 0, -10}, {1, 1, 1});

    // Each component of a unit vector along the diagonal in the x-z plane. A face of the turned
    // crate looks back along it, 1 from the centre, so a ray from 10 away travels 9.
    const float h = std::sqrt(0.5f);
    struct Ray {
        const char* what;
        glm::vec3 origin, direction;
        const char* hits;  // null: nothing
        float distance;
        glm::vec3 normal;
    };
    // The curved cases follow from Pythagoras. At x 1.2 the ray is 0.2 past the cap's centre, so
    // the surface is sqrt(0.25 - 0.04) = sqrt(0.21) high, and dividing the offset by the radius
    // 0.5 gives the normal (0.4, 0.917, 0). The ball, met 0.5 above its centre, gives sqrt(1 -
    // 0.25) in the same way.
    for (const Ray& r : {
             Ray{"turned box, face on",
                 glm::vec3(0, 0, 10) - 10.f * glm::vec3(h, 0, h),
                 {h, 0, h},
                 "Crate",
                 9,
                 {-h, 0, -h}},
             Ray{"log's side", {0, 5, -10}, {0, -1, 0}, "Log", 4.5f, {0, 1, 0}},
             Ray{"log's cap",
                 {1.2f, 5, -10},
                 {0, -1, 0},
                 "Log",
                 5 - std::sqrt(0.21f),
                 {0.4f, std::sqrt(0.21f) / 0.5f, 0}},
             Ray{"ball, off its centre",
                 {10, 0.5f, -10},
                 {0, 0, 1},
                 "Ball",
                 10 - std::sqrt(0.75f),
                 {0, 0.5f, -std::sqrt(0.75f)}},
             Ray{"from inside the log", {0, 0, -10}, {1, 0, 0}, "Wall", 4.5f, {-1, 0, 0}},
             Ray{"from inside the ball", {10, 0, 0}, {1, 0, 0}, nullptr, 0, {}},
             Ray{"past the log's end", {1.6f, 5, -10}, {0, -1, 0}, nullptr, 0, {}},
         }) {
        SCOPED_TRACE(r.what);
        engine::RaycastHit hit;
        bool found = physics().raycast(r.origin, r.direction, 100, hit);
        // Ends the test on a mismatch, so r.hits is not null when it is compared with a name
        // below.
        ASSERT_EQ(found, r.hits != nullptr);
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject().name(), r.hits);
        EXPECT_NEAR(hit.distance, r.distance, 1e-3f);
        EXPECT_NEAR(glm::distance(hit.normal, r.normal), 0.f, 1e-3f);
        // Holds because the directions in the table have unit length.
        EXPECT_NEAR(glm::distance(hit.point, r.origin + r.distance * r.direction), 0.f, 1e-3f);
    }
}

TEST_F(RaycastTest, RaysFindAFallingBodyWhereTheStepLeftIt) {
    engine::GameObject* ball = sphere("Pebble", {0, 40, 0}, 0.05f);
    body(ball);
    // A step is now several times the pebble's radius of 0.05, so a ray aimed at the transform's
    // position would miss a shape left one step behind.
    run(1.5);  // about 25 cm a step by now
    glm::vec3 at = ball->transform().position();
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().raycast(at - glm::vec3(5, 0, 0), {1, 0, 0}, 100, hit));
    EXPECT_EQ(hit.collider->gameObject().name(), "Pebble");
    EXPECT_NEAR(hit.distance, 4.95f, 1e-3f);
}

TEST_F(RaycastTest, RaysMeetARowOfManyThatJoinMoveAndLeaveAndTheZonesThatRideOnBodies) {
    // Posts 2 m apart along x, at y = 0; a ray along each post's line in z.
    std::vector<engine::GameObject*> posts;
    for (int i = 0; i < 40; ++i)
        posts.push_back(box("Post " + std::to_string(i), {2.f * float(i), 0, 5}, {1, 1, 1}));
    auto nearestOn = [&](float x, bool triggers = false) {
        engine::RaycastHit hit;
        if (!physics().raycast({x, 0, 0}, {0, 0, 1}, 100, hit, triggers)) return std::string("-");
        return hit.collider->gameObject().name();
    };
    EXPECT_EQ(nearestOn(0), "Post 0");
    EXPECT_EQ(nearestOn(78), "Post 39");
    // The last post ends at x 78.5.
    EXPECT_EQ(nearestOn(79), "-");

    // The even entries of posts must not be used after this, as their objects are gone; what
    // follows touches odd ones only.
    for (int i = 0; i < 40; i += 2) world.destroy(posts[std::size_t(i)]);
    world.tick(kFrame);
    // Moved after the tick, so the next query itself has to pick up the new place.
    posts[3]->transform().setPosition({100, 0, 5});  // from x = 6 to past the row's end
    for (int i = 0; i < 40; ++i) {
        SCOPED_TRACE(i);
        // Nothing is left on the lines of the even posts and of post 3; the other odd posts stand
        // where they were.
        std::string expected = i % 2 == 0 || i == 3 ? "-" : "Post " + std::to_string(i);
        EXPECT_EQ(nearestOn(2.f * float(i)), expected);
    }
    EXPECT_EQ(nearestOn(100), "Post 3");

    // Resized at every step, more often than there are colliders, with no ray
    // in between: seen as it is at the end, and so is a post placed before.
    box("Late", {-6, 0, 5}, {1, 1, 1});
    auto* post = posts[1]->getComponent<engine::BoxCollider>();
    for (int i = 1; i <= 100; ++i) {
        // The depth grows to 1 + 0.02 * 100 = 3, which puts the front face at 5 - 1.5 = 3.5.
        post->setSize({1, 1, 1 + 0.02f * float(i)});
        world.tick(kFrame);
    }
    engine::RaycastHit hit;
    ASSERT_TRUE(physics().raycast({2, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);  // 1.5 m before its centre
    EXPECT_EQ(nearestOn(-6), "Late");

    engine::Rigidbody* rb = body(object("Cart", {-20, 0, 3}));
    rb->isKinematic = true;
    engine::GameObject* zone = world.createObject("Zone", &rb->gameObject());
    auto* zoneBox = zone->addComponent<engine::BoxCollider>();
    zoneBox->setTrigger(true);
    zoneBox->setSize({1, 1, 1});
    EXPECT_EQ(nearestOn(-20), "-");
    EXPECT_EQ(nearestOn(-20, true), "Zone");
    // The zone has to follow its body without a tick, and still must not hide Post 1 from a ray
    // that does not ask for triggers.
    rb->gameObject().transform().setPosition({2, 0, 3});  // before Post 1, by code
    EXPECT_EQ(nearestOn(2), "Post 1");
    EXPECT_EQ(nearestOn(2, true), "Zone");
}

TEST_F(RaycastTest, ContentNamesTheComponentsAndTheirFields) {
    // The two colliders are told apart by height: the box starts at y 0.5, so a ray at y 0 can
    // meet only the capsule.
    nlohmann::json data = {
        {"name", "Van"},
        {"position", {0, 0, 10}},
        {"components",
         {{{"type", "Rigidbody"}, {"mass", 3.5}, {"isKinematic", true}},
          {{"type", "BoxCollider"}, {"size", {4, 2, 2}}, {"center", {0, 1.5, 0}}},
          {{"type", "CapsuleCollider"},
           {"radius", 0.25},
           {"height", 1},
           {"direction", 2},
           {"isTrigger", true}}}},
    };
    engine::GameObject* van = world.instantiateData(data);
    ASSERT_NE(van, nullptr);
    auto* rb = van->getComponent<engine::Rigidbody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass, 3.5f);
    EXPECT_TRUE(rb->isKinematic);
    ASSERT_NE(van->getComponent<engine::CapsuleCollider>(), nullptr);
    EXPECT_TRUE(van->getComponent<engine::CapsuleCollider>()->isTrigger());

    engine::RaycastHit hit;
    ASSERT_TRUE(
        physics().raycast({1.9f, 2.4f, 0}, {0, 0, 1}, 100, hit));  // the box spans y 0.5..2.5
    EXPECT_NEAR(hit.distance, 9.f, 1e-3f);
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, hit, true));
    EXPECT_EQ(hit.collider, van->getComponent<engine::CapsuleCollider>());
    // Direction 2 lays the capsule along z, where half its height of 1 brings it to 9.5. Along x
    // or y its radius would give 9.75.
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

}  // namespace
}  // namespace physics_test
