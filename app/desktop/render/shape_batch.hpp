#pragma once

#include <cstddef>
#include <vector>

#include <glm/glm.hpp>

#include "engine/graphics/visual.hpp"

namespace desktop {

// What the shape shader reads per drawn shape.
struct ShapeInstance {
    glm::mat4 model;         // the unit shape to world space: size, then the object
    glm::mat3 normalMatrix;  // normals to world space, up to length
    glm::vec4 color;
    float glow;  // 1: its own colour, unlit and unfogged
};

// Consecutive instances of one shape, drawn with one call. A mirrored model
// turns its faces' winding round, so those run apart.
struct ShapeRun {
    engine::Shape shape;
    bool mirrored;
    std::size_t first;
    std::size_t count;
};

// A shape met this frame, with its place in the drawing order.
struct PlacedShape {
    bool lying;   // opaque: much lower than wide, like the ground and what lies on it
    float order;  // opaque: its distance from the eye; translucent: its depth
    engine::Shape shape;
    bool mirrored;
    ShapeInstance instance;
};

// One frame's shapes in view, in drawing order: the opaque ones that stand, then
// those that lie flat, each grouped by shape and nearest first; then the
// translucent ones from the farthest to the nearest.
struct ShapeBatch {
    std::vector<ShapeInstance> instances;
    std::vector<ShapeRun> opaque;
    std::vector<ShapeRun> translucent;

    // Refills the batch from the Visuals drawn now, as seen from `eye` through
    // a camera's perspective `viewProjection`; the vectors keep their memory
    // from frame to frame.
    void collect(const std::vector<engine::Visual*>& visuals, const glm::mat4& viewProjection,
                 glm::vec3 eye);

private:
    std::vector<PlacedShape> opaque_, translucent_;
};

}  // namespace desktop
