#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

class Vehicle : public Component {};
class Car : public Vehicle {};
class Bike : public Vehicle {};
// A type beside Component, reached by a cross cast.
class Steerable {
public:
    virtual ~Steerable() = default;
    float angle = 0;
};
class Boat : public Component, public Steerable {};

// Look-ups by type answer as dynamic_cast would, the first time a class is
// met and every time after: each class keeps what it is per target type.
TEST(ComponentLookupTest, TypesAreFoundByTheirClassAndTheirBases) {
    support::TestWorld world;
    GameObject* o = world.createObject("o");
    Bike* bike = o->addComponent<Bike>();
    Boat* boat = o->addComponent<Boat>();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_EQ(o->getComponent<Car>(), nullptr);
        EXPECT_EQ(o->getComponent<Vehicle>(), bike);
        EXPECT_EQ(o->getComponent<Bike>(), bike);
        EXPECT_EQ(o->getComponent<Boat>(), boat);
        Steerable* steerable = o->getComponent<Steerable>();
        ASSERT_EQ(steerable, static_cast<Steerable*>(boat));
        steerable->angle = 3;  // the cross cast lands on the Steerable part, not the Component
        EXPECT_EQ(boat->angle, 3);
        EXPECT_EQ(o->getComponents<Component>().size(), 2u);
    }
    // Another object of a class already asked about, and one of a new class.
    GameObject* p = world.createObject("p");
    Car* car = p->addComponent<Car>();
    p->addComponent<Bike>();
    EXPECT_EQ(p->getComponent<Car>(), car);
    EXPECT_EQ(p->getComponents<Vehicle>().size(), 2u);
    EXPECT_EQ(p->getComponent<Steerable>(), nullptr);
    EXPECT_EQ(world.tree().findObjectsOfType<Vehicle>().size(), 3u);
    EXPECT_EQ(world.tree().findObjectOfType<Car>(), car);
}

}  // namespace
