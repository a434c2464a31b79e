#include "physics_fixture.hpp"

#include <glm/gtc/quaternion.hpp>

namespace physics_test {
namespace {

class OverlapTest : public PhysicsTest {
protected:
    std::vector<std::string> overlapping(glm::vec3 centre, glm::vec3 half, float yawDegrees = 0,
                                         bool triggers = false) {
        glm::quat turn = glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0));
        std::vector<std::string> names;
        for (engine::Collider* c : physics().overlapBox(centre, half, turn, triggers))
            names.push_back(c->gameObject().name());
        return names;
    }
};

// The solids count, not their bounds or centres, and the box turns.
TEST_F(OverlapTest, FindsTheSolidsTheBoxOverlapsEachOnceInTheOrderTheyJoined) {
    box("Ahead", {0, 0, 5}, {1, 1, 1});
    sphere("Aside", {2.4f, 0, 0}, 0.5f);  // 0.1 clear of a box 2 wide... until it turns
    engine::GameObject* capsule = object("Capsule", {0, 0, -5});
    capsule->addComponent<engine::CapsuleCollider>()->setDirection(0);  // along X, 2 long
    box("Zone", {0, 0, 0}, {1, 1, 1}, true);

    EXPECT_EQ(overlapping({0, 0, 0}, {1.8f, 1, 5.2f}),
              (std::vector<std::string>{"Ahead", "Capsule"}));
    EXPECT_EQ(overlapping({0, 0, 0}, {1.8f, 1, 5.2f}, 0, true),
              (std::vector<std::string>{"Ahead", "Capsule", "Zone"}));
    // Turned a quarter, the long side lies along X: only the sphere beside it.
    EXPECT_EQ(overlapping({0, 0, 0}, {0.5f, 0.5f, 2.f}, 90), std::vector<std::string>{"Aside"});
    // Near is not in.
    EXPECT_TRUE(overlapping({0, 0, 3}, {1, 1, 1.45f}).empty());
    EXPECT_TRUE(overlapping({0, 0, 0}, {0, 1, 1}).empty());
}

TEST_F(OverlapTest, SeesBodiesWhereTheyAreNowAndNamesTheirParts) {
    engine::Rigidbody* rb = twoPartBody("Car", {0, 0, 10});
    rb->useGravity = false;
    engine::GameObject* car = &rb->gameObject();
    run(0.1);
    EXPECT_EQ(overlapping({2, 0, 10}, {0.5f, 0.5f, 0.5f}), std::vector<std::string>{"Right"});
    car->transform().setPosition({0, 0, 20});  // no frame in between
    EXPECT_TRUE(overlapping({2, 0, 10}, {0.5f, 0.5f, 0.5f}).empty());
    box("Road", {0, -1, 20}, {10, 1.2f, 10});
    box("Zone", {0, 0, 20}, {1, 1, 1}, true);
    EXPECT_EQ(overlapping({0, 0, 20}, {3, 1, 1}, 0, true),
              (std::vector<std::string>{"Left", "Right", "Road", "Zone"}));
    // What moves only: the still road and the zone are not looked at.
    auto found = physics().overlapBoxBodies({0, 0, 20}, {3, 1, 1}, glm::quat(1, 0, 0, 0));
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->attachedRigidbody(), rb);
    EXPECT_EQ(found[1]->attachedRigidbody(), rb);
    rb->isKinematic = true;  // moved by code only: not a body that moves by the physics
    run(0.1);
    EXPECT_TRUE(physics().overlapBoxBodies({0, 0, 20}, {3, 1, 1}, glm::quat(1, 0, 0, 0)).empty());
}

}  // namespace
}  // namespace physics_test
