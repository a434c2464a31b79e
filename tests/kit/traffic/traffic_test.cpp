#include "kit/kit_fixture.hpp"
#include "kit/traffic/traffic_car.hpp"
#include "kit/traffic/traffic_controller.hpp"
#include "kit/traffic/traffic_path.hpp"

namespace kit_test {
namespace {

constexpr float kRide = 0.6f;  // the lane's height: a car's centre over the road

// A 20 m square lane, driven anticlockwise seen from above: +X, +Z, -X, -Z.
class TrafficTest : public KitTest {
protected:
    void SetUp() override {
        engine::GameObject* o = world.createObject("Lane");
        lane = o->addComponent<kit::TrafficPath>();
        lane->points = {{0, kRide, 0}, {20, kRide, 0}, {20, kRide, 20}, {0, kRide, 20}};
    }
    kit::TrafficCar* trafficCar(const std::string& name, int startPoint) {
        engine::GameObject* o = box(name, {0, 0, 0}, {2, 1.2f, 4});
        o->setTag("Vehicle");
        o->addComponent<engine::Rigidbody>()->isKinematic = true;
        auto* c = o->addComponent<kit::TrafficCar>();
        c->path = lane;
        c->startPoint = startPoint;
        return c;
    }
    // Someone on foot: a standing capsule that physics moves.
    engine::GameObject* walker(glm::vec3 at) {
        engine::GameObject* p = world.createObject("Walker");
        p->transform().setPosition(at);
        auto* body = p->addComponent<engine::Rigidbody>();
        body->freezeRotation = true;
        body->useGravity = false;
        auto* capsule = p->addComponent<engine::CapsuleCollider>();
        capsule->setRadius(0.4f);
        capsule->setHeight(1.8f);
        return p;
    }
    // A vehicle nobody drives: a box of `size` that physics moves, turned by `yaw`.
    engine::GameObject* standing(glm::vec3 at, glm::vec3 size, float yaw) {
        engine::GameObject* o = box("Standing", at, size);
        o->transform().setRotation(kit::headingRotation(yaw));
        o->addComponent<engine::Rigidbody>()->freezeRotation = true;
        return o;
    }

    kit::TrafficPath* lane = nullptr;
};

TEST_F(TrafficTest, ACarDrivesRoundItsLoopFacingTheNextPoint) {
    kit::TrafficCar* car = trafficCar("Car", 1);
    world.tick(kFrame);
    EXPECT_NEAR(glm::distance(position(&car->gameObject()), lane->points[1]), 0.f, 0.15f);
    EXPECT_NEAR(heading(&car->gameObject()), 0.f, 0.01f);  // toward point 2, up +Z

    float closest[4] = {1e9f, 1e9f, 1e9f, 1e9f};
    const long lap = std::lround(80.0 / 7.0 / kFrame);
    const long halfwayToPoint3 = std::lround(30.0 / 7.0 / kFrame);
    for (long frame = 1; frame <= lap; ++frame) {
        world.tick(kFrame);
        for (int p = 0; p < 4; ++p)
            closest[p] = std::min(closest[p], glm::distance(position(&car->gameObject()),
                                                            lane->points[std::size_t(p)]));
        if (frame == halfwayToPoint3) {
            EXPECT_NEAR(heading(&car->gameObject()), -90.f, 0.5f);  // along -X
        }
    }
    for (float d : closest) EXPECT_LT(d, 0.15f);
    EXPECT_NEAR(glm::distance(position(&car->gameObject()), lane->points[1]), 0.f, 0.2f);
}

TEST_F(TrafficTest, ACarWaitsForSomeoneOnFootAheadAndGoesOnWhenHeStepsAside) {
    engine::GameObject* person = walker({10, 1.f, 0.5f});
    kit::TrafficCar* car = trafficCar("Car", 0);
    run(2.0);
    EXPECT_TRUE(car->waiting());
    EXPECT_LT(position(&car->gameObject()).x, 10.f - 6.f + 0.15f);
    EXPECT_NEAR(position(person).x, 10.f, 0.01f);  // not shoved

    person->transform().setPosition({10, 1.f, 3});  // on the pavement
    run(1.0);
    EXPECT_FALSE(car->waiting());
    EXPECT_GT(position(&car->gameObject()).x, 10.f);  // past him; behind it he is no matter
    run(0.5);
    EXPECT_FALSE(car->waiting());
}

// Whatever stands in the lane counts by its body, not its centre, and is
// never pushed along; what stands beside the lane lets the traffic by.
TEST_F(TrafficTest, ACarWaitsForAnyBodyInItsLaneAndNeverPushesIt) {
    struct Case {
        const char* what;
        glm::vec3 at, size;
        float yaw;
        bool blocks;
    };
    const Case cases[] = {
        {"an empty car on the lane line", {14, 0.61f, 0}, {2, 1.2f, 4}, 90, true},
        {"a car parked half into the lane", {14, 0.61f, 2.4f}, {2, 1.2f, 4}, 90, true},
        {"a bus turned across the lane", {14, 1.5f, 5}, {2.5f, 3, 12}, 0, true},
        {"a car on the pavement", {14, 0.61f, 4}, {2, 1.2f, 4}, 90, false},
    };
    ground();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::GameObject* body = standing(c.at, c.size, c.yaw);
        kit::TrafficCar* car = trafficCar("Car", 0);
        run(3.0);
        float carX = position(&car->gameObject()).x;
        if (c.blocks) {
            EXPECT_TRUE(car->waiting());
            EXPECT_LT(carX, 14.f - 2.f - 2.f);  // its front short of what stands there
            EXPECT_NEAR(glm::distance(position(body), c.at), 0.f, 0.05f);
        } else {
            EXPECT_GT(carX, 16.f);
        }
        world.destroy(body);
        world.destroy(&car->gameObject());
        world.tick(kFrame);
    }
}

TEST_F(TrafficTest, ACarKeepsItsDistanceBehindTheCarAheadOnItsLane) {
    walker({25, 1.f, 0});  // holds the first car at the corner
    kit::TrafficCar* first = trafficCar("First", 0);
    run(0.5);
    kit::TrafficCar* second = trafficCar("Second", 0);
    run(4.0);
    EXPECT_TRUE(first->waiting());
    EXPECT_TRUE(second->waiting());
    float gap = glm::distance(position(&first->gameObject()), position(&second->gameObject()));
    EXPECT_NEAR(gap, 6.f, 0.15f);
}

}  // namespace
}  // namespace kit_test
