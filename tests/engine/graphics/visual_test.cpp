/*
 * Builds visuals in a test world, from JSON or by hand, and checks how they read their shape, take
 * on their object's scale and appear in the world's list. The graphics components are registered
 * before a world is made, so that content can name them by type. Destroyed visuals are looked for
 * only after a tick, and listed names are sorted before they are compared.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/graphics/graphics_components.hpp"
#include "support/test_world.hpp"

using namespace engine;
using nlohmann::json;

namespace {

TEST(Visual, ReadsItsShapeByNameAndScalesWithItsObject) {
    registerGraphicsComponents();
    support::TestWorld world;
    GameObject* o = world.instantiateData(json::parse(R"({"name": "Lamp", "scale": [2, 3, 4],
        "components": [{"type": "Visual", "shape": "capsule", "size": [0.5, 1, 2], "color": [1, 0, 0, 1]},
                       {"type": "Light", "color": [1, 0.9, 0.8], "intensity": 0.7}]})"));
    auto* v = o->getComponent<Visual>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->shape, Shape::Capsule);
    EXPECT_EQ(v->color, glm::vec4(1, 0, 0, 1));
    // Size times the object's scale, axis by axis: 0.5 * 2, 1 * 3 and 2 * 4.
    EXPECT_EQ(v->worldSize(), glm::vec3(1, 3, 8));
    EXPECT_EQ(ComponentRegistry::instance().of<Visual>().field("shape")->write(*v), "capsule");
    EXPECT_FLOAT_EQ(o->getComponent<Light>()->intensity, 0.7f);

    // The visible flag and the active object are switched off in turn while the other holds, so
    // either alone must stop the drawing.
    EXPECT_TRUE(v->drawn());
    v->visible = false;
    EXPECT_FALSE(v->drawn());
    v->visible = true;
    o->setActive(false);
    EXPECT_FALSE(v->drawn());
}

TEST(Visual, UnknownShapeIsAnError) {
    registerGraphicsComponents();
    support::TestWorld world;
    MemoryLogSink log(world.log());
    world.instantiateData(json::parse(R"({"components": [{"type": "Visual", "shape": "cone"}]})"));
    // A bad value is reported as a single log line, and the check on the count guards the index
    // below.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("expected a shape"), std::string::npos);
}

TEST(Visuals, ListsTheEnabledOnesOnActiveObjects) {
    registerGraphicsComponents();
    support::TestWorld world;
    // Sorting frees the checks from the service's own order; an object with two visuals gives its
    // name twice.
    auto listed = [&] {
        std::vector<std::string> names;
        for (Visual* v : world.service<Visuals>().enabled())
            names.push_back(v->gameObject().name());
        std::sort(names.begin(), names.end());
        return names;
    };
    auto made = [&](const char* name, GameObject* parent = nullptr) {
        return world.createObject(name, parent)->addComponent<Visual>();
    };
    Visual* a = made("a");
    made("b", &a->gameObject());
    Visual* c = made("c");
    Visual* c2 = c->gameObject().addComponent<Visual>();
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c", "c"}));

    a->gameObject().setActive(false);  // takes its child along
    c2->setEnabled(false);
    EXPECT_EQ(listed(), (std::vector<std::string>{"c"}));
    a->gameObject().setActive(true);
    c2->setEnabled(true);
    c->visible = false;  // still listed: visibility is the renderer's to check
    EXPECT_EQ(listed(), (std::vector<std::string>{"a", "b", "c", "c"}));

    world.destroy(&a->gameObject());
    // This takes one component off its object, where the call above takes an object and its child
    // b, so only c2 is left of the four.
    world.destroy(c);
    world.tick(1.0 / 60);
    ASSERT_EQ(listed(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(world.service<Visuals>().enabled()[0], c2);
}

}  // namespace
