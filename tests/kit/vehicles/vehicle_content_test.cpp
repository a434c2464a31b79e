/*
 * Builds one bike from JSON through the fixture's world and checks that the content reached the
 * live components. The data goes in as a single object tree, instantiateData returns its root, and
 * the checks then read the BikeController on that root and the GetInZone on a child. Numbers are
 * compared as values, paths with the objects that carry those names.
 */
#include <nlohmann/json.hpp>

#include "kit/kit_fixture.hpp"

namespace kit_test {
namespace {

using Json = nlohmann::json;

using VehicleContentTest = KitTest;

// A bike as a mission scene describes it: its fields by their content names,
// its seat, exit point and lean visual by path, its door finding the bike.
TEST_F(VehicleContentTest, ABikeIsBuiltFromContentWithItsDoor) {
    // A braced list whose items are all pairs led by a string becomes a JSON object; other lists
    // become arrays, as {0.8, 1.2, 2} does.
    Json bike = {{"name", "Bike"},
                 {"tag", "Vehicle"},
                 {"components",
                  {{{"type", "Rigidbody"}, {"freezeRotation", true}},
                   {{"type", "BoxCollider"}, {"size", {0.8, 1.2, 2}}},
                   {{"type", "BikeController"},
                    {"maxSpeed", 20},
                    {"reverseSpeed", 3},
                    {"acceleration", 9},
                    {"brakeDeceleration", 15},
                    {"steerEase", 4},
                    {"shiftBoost", 1.5},
                    {"seat", "Seat"},
                    {"exitPoint", "Exit"},
                    {"lean", "Body"},
                    {"leanAngle", 30}}}},
                 {"children",
                  {{{"name", "Seat"}},
                   {{"name", "Exit"}},
                   {{"name", "Body"}},
                   {{"name", "HandleTrigger"},
                    {"tag", "HandleTrigger"},
                    {"components",
                     {{{"type", "BoxCollider"}, {"isTrigger", true}}, {{"type", "GetInZone"}}}}}}}};

    engine::GameObject* root = world.instantiateData(bike);
    auto* controller = root->getComponent<kit::BikeController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->maxSpeed, 20.f);
    EXPECT_EQ(controller->reverseSpeed, 3.f);
    EXPECT_EQ(controller->acceleration, 9.f);
    EXPECT_EQ(controller->brakeDeceleration, 15.f);
    // turnRate is absent from the data above, so 90 is what the controller has without content.
    EXPECT_EQ(controller->turnRate, 90.f);
    EXPECT_EQ(controller->steerEase, 4.f);
    EXPECT_EQ(controller->shiftBoost, 1.5f);
    EXPECT_EQ(controller->leanAngle, 30.f);
    EXPECT_EQ(controller->seat.get(), root->find("Seat"));
    EXPECT_EQ(controller->exitPoint.get(), root->find("Exit"));
    EXPECT_EQ(controller->lean.get(), root->find("Body"));
    auto* door = root->find("HandleTrigger")->getComponent<kit::GetInZone>();
    ASSERT_NE(door, nullptr);
    // The trigger's data names no vehicle, so this link is made without help from content.
    EXPECT_EQ(door->vehicle.get(), controller);
}

}  // namespace
}  // namespace kit_test
