/*
 * Walks an agent through a test world in frames of a sixtieth of a second and checks where it is,
 * which way it faces and whether it still has a path. The fixture's agent moves at 2 units a
 * second, and the expected positions follow from that and the time run. Movement happens only in
 * ticks, so a test sets a destination, lets time pass and then looks.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/navigation/navigation_components.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

class NavAgentTest : public ::testing::Test {
protected:
    NavAgentTest() {
        walker = world.createObject("walker");
        agent = walker->addComponent<NavAgent>();
        agent->speed = 2;
    }
    // Rounded to whole frames, since 0.15 * 60 need not come out as exactly 9 and cutting it off
    // could lose a frame.
    void seconds(double s) {
        for (int i = 0; i < int(std::lround(s * 60)); ++i) world.tick(1.0 / 60);
    }
    glm::vec3 position() const { return walker->transform().position(); }

    support::TestWorld world;
    GameObject* walker = nullptr;
    NavAgent* agent = nullptr;
};

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(NavAgentTest, WalksStraightThereInDistanceOverSpeed) {
    // 60 degrees a frame, enough to finish the turn of about 37 degrees in the first one, so
    // facing does not blur the check.
    agent->angularSpeed = 3600;
    agent->setDestination({6, 5, 8});  // 10 away on the ground plane
    seconds(1);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), 8.f, 1e-3f);
    expectNear(agent->velocity(), {1.2f, 0, 1.6f});
    expectNear(walker->transform().forward(), {0.6f, 0, 0.8f});

    // 10 units at speed 2 take 5 seconds: at 4.9 it is still under way, at 5.05 it has arrived.
    seconds(3.9);
    EXPECT_TRUE(agent->hasPath());
    seconds(0.15);
    EXPECT_FALSE(agent->hasPath());
    expectNear(position(), {6, 0, 8});  // its height is not the agent's business
    EXPECT_EQ(agent->remainingDistance(), 0.f);
    seconds(0.1);
    expectNear(agent->velocity(), {0, 0, 0});
}

TEST_F(NavAgentTest, StopsAtTheStoppingDistance) {
    struct Case {
        glm::vec3 start;
        float stoppingDistance;
        glm::vec3 end;
    };
    // Stops 1.5 short of 10, at 8.5. Starting from 9 it is already within that distance, so it
    // stays put and the path is dropped.
    for (const Case& c : {Case{{0, 0, 0}, 0.f, {10, 0, 0}}, Case{{0, 0, 0}, 1.5f, {8.5f, 0, 0}},
                          Case{{9, 0, 0}, 1.5f, {9, 0, 0}},
                          Case{{0, 0, 0}, -1.f, {10, 0, 0}}}) {  // below 0 counts as 0
        agent->warp(c.start);
        agent->stoppingDistance = c.stoppingDistance;
        agent->setDestination({10, 0, 0});
        // Longer than the 5 seconds the full 10 units need.
        seconds(6);
        expectNear(position(), c.end);
        EXPECT_FALSE(agent->hasPath());
    }
}

TEST_F(NavAgentTest, HoldsWhileStoppedOrWhileGameTimeStands) {
    agent->setDestination({10, 0, 0});
    agent->isStopped = true;
    seconds(1);
    // Time stops before the agent is let go, so the second wait tests the time scale alone.
    // Neither hold may drop the path, which is picked up again below.
    world.time().setTimeScale(0);
    agent->isStopped = false;
    seconds(1);
    expectNear(position(), {0, 0, 0});
    EXPECT_TRUE(agent->hasPath());
    expectNear(agent->velocity(), {0, 0, 0});

    world.time().setTimeScale(1);
    seconds(1);
    expectNear(position(), {2, 0, 0});
}

TEST_F(NavAgentTest, WarpMovesAtOnceAndDropsThePath) {
    agent->setDestination({10, 0, 0});
    seconds(1);
    agent->warp({-3, 1, 4});
    // Time to show that the old destination no longer pulls it away.
    seconds(1);
    expectNear(position(), {-3, 1, 4});
    EXPECT_FALSE(agent->hasPath());
}

TEST_F(NavAgentTest, TurnsNoFasterThanItsAngularSpeed) {
    agent->angularSpeed = 90;
    agent->setDestination({-100, 0, 0});  // a quarter turn to its left
    seconds(0.5);
    // Yaw is 0 along +Z and negative towards -X. Half a second at 90 degrees a second gives -45,
    // and at speed 2 it has gone 1 unit.
    float yaw = std::atan2(walker->transform().forward().x, walker->transform().forward().z);
    EXPECT_NEAR(glm::degrees(yaw), -45.f, 0.01f);
    EXPECT_NEAR(position().x, -1.f, 1e-3f);  // it walks the way it goes while it turns
    seconds(1);
    expectNear(walker->transform().forward(), {-1, 0, 0});
}

TEST(NavAgentContent, FieldsComeFromContent) {
    registerNavigationComponents();
    support::TestWorld world;
    // Values that come from content should differ from the defaults, or a field that was never
    // read could pass.
    GameObject* o = world.instantiateData(nlohmann::json::parse(R"({"name": "Cop", "components": [
        {"type": "NavAgent", "speed": 5, "angularSpeed": 240, "stoppingDistance": 2, "isStopped": true}]})"));
    auto* agent = o->getComponent<NavAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_EQ(agent->speed, 5.f);
    EXPECT_EQ(agent->angularSpeed, 240.f);
    EXPECT_EQ(agent->stoppingDistance, 2.f);
    EXPECT_TRUE(agent->isStopped);
}

}  // namespace
