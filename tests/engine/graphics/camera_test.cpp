#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/graphics/graphics_components.hpp"
#include "support/test_world.hpp"

using namespace engine;

namespace {

Camera* camera(support::WorldView world, const char* name, float depth) {
    auto* c = world.createObject(name)->addComponent<Camera>();
    c->depth = depth;
    return c;
}

TEST(Camera, MainIsTheEnabledOneWithTheHighestDepth) {
    support::TestWorld world;
    EXPECT_EQ(Camera::main(world), nullptr);
    Camera* a = camera(world, "a", 0);
    Camera* b = camera(world, "b", 1);
    Camera* tie = camera(world, "tie", 0);
    EXPECT_EQ(Camera::main(world), b);

    b->setEnabled(false);
    EXPECT_EQ(Camera::main(world), a);  // of equal depths, the first enabled
    a->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world), tie);
    b->setEnabled(true);
    EXPECT_EQ(Camera::main(world), b);

    world.destroy(&b->gameObject());
    world.tick(1.0 / 60);
    EXPECT_EQ(Camera::main(world), tie);
    EXPECT_EQ(world.service<Cameras>().enabled(), std::vector<Camera*>{tie});
}

glm::vec3 toScreen(const Camera& c, float aspect, const glm::vec3& world) {
    glm::vec4 clip = c.projection(aspect) * c.viewMatrix() * glm::vec4(world, 1);
    return glm::vec3(clip) / clip.w;
}

void expectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Camera, LooksDownItsForwardAxis) {
    support::TestWorld world;
    Camera* c = camera(world, "eye", 0);
    c->fieldOfView = 90;
    c->nearClip = 1;
    c->farClip = 100;
    // Turned to face +X from x = -10: the origin is 10 ahead.
    c->transform().setPosition({-10, 0, 0});
    c->transform().setEulerAngles({0, 90, 0});
    expectNear(glm::vec3(c->viewMatrix() * glm::vec4(0, 0, 0, 1)), {0, 0, 10});

    const float aspect = 2;
    expectNear(toScreen(*c, aspect, {-9, 0, 0}), {0, 0, -1});  // on the near plane
    expectNear(toScreen(*c, aspect, {90, 0, 0}), {0, 0, 1});   // on the far plane
    expectNear(toScreen(*c, aspect, {0, 10, 0}),
               {0, 1, toScreen(*c, aspect, {0, 0, 0}).z});         // top edge
    EXPECT_NEAR(toScreen(*c, aspect, {0, 0, -20}).x, 1.f, 1e-4f);  // right edge: +Z is to its right
    EXPECT_GT(toScreen(*c, aspect, {0, 0, 5}).x, -1.f);
    EXPECT_LT(toScreen(*c, aspect, {0, 0, 5}).x, 0.f);
}

// The field of view spans the shorter side: a wide screen sees it up and down,
// an upright one across, so the road ahead stays as wide in a phone held upright.
TEST(Camera, FieldOfViewSpansTheShorterSide) {
    support::TestWorld world;
    Camera* c = camera(world, "view", 0);
    c->fieldOfView = 60;
    const float across = std::tan(glm::radians(30.f));
    for (float aspect : {16.f / 9.f, 4.f / 3.f, 1.f})
        EXPECT_FLOAT_EQ(c->verticalFieldOfView(aspect), 60.f) << aspect;
    for (float aspect : {9.f / 16.f, 0.5f, 0.999f}) {
        float vertical = glm::radians(c->verticalFieldOfView(aspect));
        EXPECT_NEAR(std::tan(vertical / 2.f) * aspect, across, 1e-5) << aspect;
        glm::mat4 p = c->projection(aspect);
        EXPECT_NEAR(p[0][0], 1.f / across, 1e-4) << "horizontal span, " << aspect;
    }
}

}  // namespace
