#include "app/desktop/render/shape_batch.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/graphics/graphics_components.hpp"
#include "support/test_world.hpp"

using nlohmann::json;

namespace {

// No OpenGL here: which shapes a camera at the origin looking along +Z gets,
// and in which order. Each shape's red channel names it. Opaque ones come by
// the nearest point of their boxes, those lying flat after those standing, and
// translucent ones by their centres.
TEST(ShapeBatch, KeepsWhatIsInViewOpaqueNearFirstThenTranslucentFarFirst) {
    engine::registerGraphicsComponents();
    support::TestWorld world;
    auto make = [&](float id, glm::vec3 at, const char* shape = "box", float alpha = 1,
                    glm::vec3 size = glm::vec3(1), bool visible = true) {
        world.instantiateData({{"position", {at.x, at.y, at.z}},
                               {"components",
                                {{{"type", "Visual"},
                                  {"shape", shape},
                                  {"size", {size.x, size.y, size.z}},
                                  {"visible", visible},
                                  {"color", {id, 0, 0, alpha}}}}}});
    };
    make(0.1f, {0, 0, 10});
    make(0.2f, {0, 0, 5});
    make(0.3f, {0, 0, 7}, "sphere");
    make(0.4f, {0, 0, -5}, "box", 1, glm::vec3(20));  // round the eye: its centre is behind
    // A slab on the ground below: nearer than the ground, though their centres are as far,
    // and both drawn after what stands, which hides much of them.
    make(0.05f, {0, -3, 50}, "box", 1, {100, 2, 100});
    make(0.15f, {0, -1.9f, 50}, "box", 1, {80, 0.2f, 100});
    // As thin, but upright: it stands.
    make(0.25f, {0, 0, 30}, "box", 1, {10, 10, 0.2f});
    make(0.5f, {0, 0, 3}, "box", 0.5f);
    make(0.6f, {0, 0, 8}, "sphere", 0.5f);
    make(0.7f, {0, 0, 9}, "sphere", 0.5f);
    make(0.8f, {0, 0, 4}, "box", 0.5f);
    // Never drawn: behind the camera, off to the side, past the far clip,
    // hidden, and wholly clear.
    make(0.9f, {0, 0, -5});
    make(0.9f, {100, 0, 5});
    make(0.9f, {0, 0, 2000});
    make(0.9f, {0, 0, 5}, "box", 1, glm::vec3(1), false);
    make(0.9f, {0, 0, 5}, "box", 0);

    auto* camera = world.createObject("eye")->addComponent<engine::Camera>();
    glm::mat4 viewProjection = camera->projection(16.f / 9) * camera->viewMatrix();
    desktop::ShapeBatch batch;
    for (int again = 0; again < 2; ++again) {  // refilled, not added to
        batch.collect(world.service<engine::Visuals>().enabled(), viewProjection, {0, 0, 0});
        std::vector<float> order;
        for (const auto& instance : batch.instances)
            order.push_back(std::round(instance.color.r * 100) / 100);
        EXPECT_EQ(order, (std::vector<float>{0.4f, 0.2f, 0.1f, 0.25f, 0.3f, 0.15f, 0.05f, 0.7f,
                                             0.6f, 0.8f, 0.5f}));

        using engine::Shape;
        auto runs = [](const std::vector<desktop::ShapeRun>& list) {
            std::vector<std::tuple<Shape, std::size_t, std::size_t>> out;
            for (const auto& run : list) out.emplace_back(run.shape, run.first, run.count);
            return out;
        };
        using Runs = std::vector<std::tuple<Shape, std::size_t, std::size_t>>;
        EXPECT_EQ(runs(batch.opaque),
                  (Runs{{Shape::Box, 0, 4}, {Shape::Sphere, 4, 1}, {Shape::Box, 5, 2}}));
        EXPECT_EQ(runs(batch.translucent), (Runs{{Shape::Sphere, 7, 2}, {Shape::Box, 9, 2}}));
    }
}

}  // namespace
