#include "app/desktop/render/shape_mesh.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using desktop::MeshVertex;
using engine::Shape;

namespace {

// Each triangle turns about its normals, the vertices reach every side of the
// unit box and no further, and the enclosed volume (positive when every face
// looks outward) is the shape's.
TEST(ShapeMesh, FillsTheUnitBoxFacingOutward) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case {
        Shape shape;
        glm::vec3 extent;  // from -extent to extent
        float volume;
    };
    const Case cases[] = {
        {Shape::Box, glm::vec3(0.5f), 1.f},
        {Shape::Sphere, glm::vec3(0.5f), pi / 6},
        {Shape::Cylinder, glm::vec3(0.5f), pi / 4},
        // A cylinder half as high as the box, and two half-ellipsoid ends.
        {Shape::Capsule, glm::vec3(0.5f), pi * 0.25f * 0.5f + 4.f / 3 * pi * 0.5f * 0.5f * 0.25f},
        {Shape::Plane, {0.5f, 0.f, 0.5f}, 0.f},
    };
    for (const Case& c : cases) {
        std::vector<MeshVertex> mesh = desktop::shapeMesh(c.shape);
        ASSERT_FALSE(mesh.empty());
        ASSERT_EQ(mesh.size() % 3, 0u);
        glm::vec3 low(1e9f), high(-1e9f);
        float volume = 0;
        int inward = 0;
        for (std::size_t i = 0; i < mesh.size(); i += 3) {
            const MeshVertex &a = mesh[i], &b = mesh[i + 1], &d = mesh[i + 2];
            glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            for (const MeshVertex* v : {&a, &b, &d}) {
                EXPECT_NEAR(glm::length(v->normal), 1.f, 1e-4f);
                if (glm::dot(face, v->normal) <= 0.f) ++inward;
                low = glm::min(low, v->position);
                high = glm::max(high, v->position);
            }
            volume += glm::dot(a.position, glm::cross(b.position, d.position)) / 6.f;
        }
        const int shape = static_cast<int>(c.shape);
        EXPECT_EQ(inward, 0) << shape;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(low[axis], -c.extent[axis], 1e-5f) << shape << " axis " << axis;
            EXPECT_NEAR(high[axis], c.extent[axis], 1e-5f) << shape << " axis " << axis;
        }
        // Round shapes are polygons of 16 sides: a little under the true volume.
        EXPECT_NEAR(volume, c.volume, c.volume * 0.08f + 1e-6f) << shape;
        EXPECT_LE(volume, c.volume + 1e-5f) << shape;
    }
}

}  // namespace
