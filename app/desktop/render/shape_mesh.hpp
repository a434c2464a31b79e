#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/visual.hpp"

namespace desktop {

inline constexpr int kShapeCount = static_cast<int>(engine::Shape::Plane) + 1;

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// The triangles of a shape filling the box from -0.5 to 0.5 on each axis (a
// Visual's size scales it), three vertices each. Seen from outside, a face's
// corners turn the way the right-hand rule turns about its normal. Cylinders
// and capsules stand along Y; a capsule's round ends take a quarter of its
// height each; a plane lies in Y = 0 facing up.
std::vector<MeshVertex> shapeMesh(engine::Shape shape);

// The same triangles with each distinct vertex once, for indexed drawing: a
// renderer then shades a corner that triangles share only once.
struct IndexedMesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> indices;  // three a triangle
};
IndexedMesh indexedMesh(const std::vector<MeshVertex>& triangles);

}  // namespace desktop
