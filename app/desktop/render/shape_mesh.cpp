#include "app/desktop/render/shape_mesh.hpp"

#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>

namespace desktop {

namespace {

// Segments about the axis of round shapes: few, as a software renderer pays for
// every triangle, and the look is low-poly anyway.
constexpr int kAround = 16;

// A point of a profile turned about Y: its distance from the axis, its
// height, and the normal there in the same (distance, height) plane.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
};

void addTriangle(std::vector<MeshVertex>& mesh, const MeshVertex& a, const MeshVertex& b,
                 const MeshVertex& c) {
    // The poles of a turned profile give corners that meet; they add nothing.
    if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) < 1e-9f) return;
    mesh.insert(mesh.end(), {a, b, c});
}

MeshVertex turned(const ProfilePoint& p, float angle) {
    glm::vec3 out(std::cos(angle), 0.f, -std::sin(angle));
    return {out * p.radius + glm::vec3(0.f, p.y, 0.f),
            glm::normalize(out * p.normal.x + glm::vec3(0.f, p.normal.y, 0.f))};
}

// Every pair of consecutive points of each strip sweeps a band about Y.
void addTurned(std::vector<MeshVertex>& mesh, const std::vector<ProfilePoint>& strip) {
    for (std::size_t i = 0; i + 1 < strip.size(); ++i) {
        for (int k = 0; k < kAround; ++k) {
            float a0 = 2.f * std::numbers::pi_v<float> * k / kAround;
            // The last segment ends at angle 0 itself, so that the seam's corners are shared.
            float a1 = 2.f * std::numbers::pi_v<float> * ((k + 1) % kAround) / kAround;
            MeshVertex lower0 = turned(strip[i], a0), lower1 = turned(strip[i], a1);
            MeshVertex upper0 = turned(strip[i + 1], a0), upper1 = turned(strip[i + 1], a1);
            addTriangle(mesh, lower0, lower1, upper1);
            addTriangle(mesh, lower0, upper1, upper0);
        }
    }
}

// Points of an ellipse about (0, centreY) from angle `from` to `to`, with their
// normals: the round ends of spheres and capsules.
std::vector<ProfilePoint> arc(float centreY, float radius, float height, float from, float to,
                              int steps) {
    std::vector<ProfilePoint> points;
    for (int i = 0; i <= steps; ++i) {
        float t = from + (to - from) * i / steps;
        float c = std::cos(t), s = std::sin(t);
        points.push_back({radius * std::abs(c) < 1e-6f ? 0.f : radius * c, centreY + height * s,
                          glm::normalize(glm::vec2(c / radius, s / height))});
    }
    return points;
}

struct VertexOrder {
    bool operator()(const std::pair<glm::vec3, glm::vec3>& a,
                    const std::pair<glm::vec3, glm::vec3>& b) const {
        auto key = [](const std::pair<glm::vec3, glm::vec3>& v) {
            return std::tie(v.first.x, v.first.y, v.first.z, v.second.x, v.second.y, v.second.z);
        };
        return key(a) < key(b);
    }
};

constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

std::vector<MeshVertex> box() {
    std::vector<MeshVertex> mesh;
    for (int axis = 0; axis < 3; ++axis) {
        for (float side : {-1.f, 1.f}) {
            glm::vec3 n(0.f), u(0.f), v(0.f);
            n[axis] = side;
            u[(axis + 1) % 3] = 1.f;
            v = glm::cross(n, u);  // so that u x v = n
            glm::vec3 c = n * 0.5f;
            u *= 0.5f;
            v *= 0.5f;
            MeshVertex a{c - u - v, n}, b{c + u - v, n}, d{c + u + v, n}, e{c - u + v, n};
            addTriangle(mesh, a, b, d);
            addTriangle(mesh, a, d, e);
        }
    }
    return mesh;
}

std::vector<MeshVertex> sphere() {
    std::vector<MeshVertex> mesh;
    addTurned(mesh, arc(0.f, 0.5f, 0.5f, -kHalfPi, kHalfPi, 8));
    return mesh;
}

std::vector<MeshVertex> cylinder() {
    std::vector<MeshVertex> mesh;
    addTurned(mesh, {{0.f, -0.5f, {0, -1}}, {0.5f, -0.5f, {0, -1}}});
    addTurned(mesh, {{0.5f, -0.5f, {1, 0}}, {0.5f, 0.5f, {1, 0}}});
    addTurned(mesh, {{0.5f, 0.5f, {0, 1}}, {0.f, 0.5f, {0, 1}}});
    return mesh;
}

std::vector<MeshVertex> capsule() {
    std::vector<MeshVertex> mesh;
    addTurned(mesh, arc(-0.25f, 0.5f, 0.25f, -kHalfPi, 0.f, 4));
    addTurned(mesh, {{0.5f, -0.25f, {1, 0}}, {0.5f, 0.25f, {1, 0}}});
    addTurned(mesh, arc(0.25f, 0.5f, 0.25f, 0.f, kHalfPi, 4));
    return mesh;
}

std::vector<MeshVertex> plane() {
    const glm::vec3 up(0, 1, 0);
    std::vector<MeshVertex> mesh;
    MeshVertex a{{-0.5f, 0, 0.5f}, up}, b{{0.5f, 0, 0.5f}, up}, c{{0.5f, 0, -0.5f}, up},
        d{{-0.5f, 0, -0.5f}, up};
    addTriangle(mesh, a, b, c);
    addTriangle(mesh, a, c, d);
    return mesh;
}

}  // namespace

std::vector<MeshVertex> shapeMesh(engine::Shape shape) {
    switch (shape) {
        case engine::Shape::Box:
            return box();
        case engine::Shape::Sphere:
            return sphere();
        case engine::Shape::Cylinder:
            return cylinder();
        case engine::Shape::Capsule:
            return capsule();
        case engine::Shape::Plane:
            return plane();
    }
    return box();
}

IndexedMesh indexedMesh(const std::vector<MeshVertex>& triangles) {
    IndexedMesh mesh;
    std::map<std::pair<glm::vec3, glm::vec3>, std::uint16_t, VertexOrder> seen;
    for (const MeshVertex& v : triangles) {
        auto [it, added] = seen.try_emplace({v.position, v.normal},
                                            static_cast<std::uint16_t>(mesh.vertices.size()));
        if (added) mesh.vertices.push_back(v);
        mesh.indices.push_back(it->second);
    }
    return mesh;
}

}  // namespace desktop
