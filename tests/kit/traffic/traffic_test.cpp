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
    void controller() {
        world.createObject("TrafficController")->addComponent<kit::TrafficController>();
    }
    engine::GameObject* pedestrian(glm::vec3 at) {
        engine::GameObject* p = world.createObject("Player");
        p->setTag("Player");
        p->transform().setPosition(at);
        return p;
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

TEST_F(TrafficTest, ACarWaitsForThePlayerAheadAndGoesOnWhenHeStepsAside) {
    controller();
    engine::GameObject* player = pedestrian({10, kRide, 0.5f});
    kit::TrafficCar* car = trafficCar("Car", 0);
    run(2.0);
    EXPECT_TRUE(car->waiting());
    EXPECT_NEAR(position(&car->gameObject()).x, 10.f - 6.f, 0.15f);

    player->transform().setPosition({10, kRide, 3});  // on the pavement
    run(1.0);
    EXPECT_FALSE(car->waiting());
    EXPECT_GT(position(&car->gameObject()).x, 10.f);  // past him; behind it he is no matter
    run(0.5);
    EXPECT_FALSE(car->waiting());
}

TEST_F(TrafficTest, ACarWaitsForTheVehicleThePlayerDrives) {
    controller();
    engine::GameObject* player = pedestrian({-30, kRide, 0});
    auto* parked = car("Parked", {12, 0, 0});
    world.tick(kFrame);
    auto* traffic = world.findObjectOfType<kit::TrafficController>();
    EXPECT_EQ(traffic->player(), player);

    driving().getIn(*player, *parked);
    EXPECT_EQ(traffic->player(), &parked->gameObject());
    kit::TrafficCar* car = trafficCar("Car", 0);
    run(2.0);
    EXPECT_TRUE(car->waiting());
    EXPECT_NEAR(position(&car->gameObject()).x, 12.f - 6.f, 0.15f);
}

TEST_F(TrafficTest, ACarKeepsItsDistanceBehindTheCarAheadOnItsLane) {
    controller();
    pedestrian({25, kRide, 0});  // holds the first car at the corner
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
