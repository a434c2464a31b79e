#include "app/desktop/render/shape_batch.hpp"

#include <algorithm>
#include <array>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.hpp"

namespace desktop {

namespace {

// The cofactors: the inverse transpose times the determinant, turned back for
// a mirrored model. Right for normals once they are normalised, and defined for
// flat models too (a plane of no height), where the inverse is not.
glm::mat3 normalMatrixOf(const glm::mat3& m, bool mirrored) {
    glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return mirrored ? -cofactors : cofactors;
}

// The six planes that bound what a camera sees, from its view-projection
// matrix, facing inward and of unit normal, so that a plane gives distances.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& viewProjection) {
    glm::mat4 rows = glm::transpose(viewProjection);
    std::array<glm::vec4, 6> planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                       rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (glm::vec4& plane : planes) plane /= glm::length(glm::vec3(plane));
    return planes;
}

// Whether a sphere about the unit shape's box is at least partly inside.
bool inView(const std::array<glm::vec4, 6>& planes, const glm::mat4& model) {
    glm::vec3 centre(model[3]);
    float radius = 0.5f * (glm::length(glm::vec3(model[0])) + glm::length(glm::vec3(model[1])) +
                           glm::length(glm::vec3(model[2])));
    for (const glm::vec4& plane : planes)
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    return true;
}

// How far `eye` is from the nearest point of the unit shape's box: nearest
// first, a slab is drawn before the ground it lies on and a wall before what
// stands inside it, so that the depth test spares what they hide.
float distanceToBox(const glm::mat4& model, glm::vec3 eye) {
    glm::vec3 nearest(model[3]);
    const glm::vec3 offset = eye - nearest;
    for (int axis = 0; axis < 3; ++axis) {
        glm::vec3 edge(model[axis]);
        float length2 = glm::dot(edge, edge);
        if (length2 > 0.f)
            nearest += edge * glm::clamp(glm::dot(offset, edge) / length2, -0.5f, 0.5f);
    }
    return glm::distance(nearest, eye);
}

// Whether the unit shape's box, as placed, is under a tenth as high as it is wide. Of
// what the eye sees, such a shape is mostly covered by what stands on it, though its
// nearest point is close by: drawn after what stands, most of it fails the depth test
// and is never shaded.
bool liesFlat(const glm::mat4& model) {
    glm::vec3 extent = glm::abs(glm::vec3(model[0])) + glm::abs(glm::vec3(model[1])) +
                       glm::abs(glm::vec3(model[2]));
    return extent.y < 0.1f * glm::max(extent.x, extent.z);
}

// Instances of one shape and winding that follow each other share a run.
void appendRuns(const std::vector<PlacedShape>& placed, std::vector<ShapeInstance>& instances,
                std::vector<ShapeRun>& runs) {
    for (const PlacedShape& p : placed) {
        if (!runs.empty() && runs.back().shape == p.shape && runs.back().mirrored == p.mirrored)
            ++runs.back().count;
        else
            runs.push_back({p.shape, p.mirrored, instances.size(), 1});
        instances.push_back(p.instance);
    }
}

}  // namespace

void ShapeBatch::collect(const std::vector<engine::Visual*>& visuals,
                         const glm::mat4& viewProjection, glm::vec3 eye) {
    const auto planes = frustumPlanes(viewProjection);
    opaque_.clear();
    translucent_.clear();
    for (const engine::Visual* visual : visuals) {
        if (!visual->visible || visual->color.a <= 0.f) continue;
        // The object's matrix carries its scale; the size is the Visual's own.
        glm::mat4 model = glm::scale(visual->transform().localToWorld(), visual->size);
        // What cannot be seen would still cost the vertex work of drawing it.
        if (!inView(planes, model)) continue;
        glm::mat3 linear(model);
        bool mirrored = glm::determinant(linear) < 0.f;
        bool solid = visual->color.a >= 1.f;
        float order = solid ? distanceToBox(model, eye) : (viewProjection * model[3]).w;
        PlacedShape placed{
            solid && liesFlat(model),
            order,
            visual->shape,
            mirrored,
            {model, normalMatrixOf(linear, mirrored), visual->color, visual->glow ? 1.f : 0.f}};
        (solid ? opaque_ : translucent_).push_back(placed);
    }
    // Opaque shapes standing, then lying, each by shape and nearest first; translucent
    // ones by the depth of their centres, farthest first, for blending. Shapes that lie
    // in one plane keep their order among themselves: the first drawn is the one seen.
    std::sort(opaque_.begin(), opaque_.end(), [](const PlacedShape& a, const PlacedShape& b) {
        return std::tie(a.lying, a.shape, a.mirrored, a.order) <
               std::tie(b.lying, b.shape, b.mirrored, b.order);
    });
    std::stable_sort(translucent_.begin(), translucent_.end(),
                     [](const PlacedShape& a, const PlacedShape& b) { return a.order > b.order; });
    instances.clear();
    opaque.clear();
    translucent.clear();
    appendRuns(opaque_, instances, opaque);
    appendRuns(translucent_, instances, translucent);
}

}  // namespace desktop
