/*
 * Finds where a ray first enters a box, sphere or capsule by solving the geometry directly.
 * rayHitShape moves the ray into the shape's own frame, picks the helper for its kind, then drops
 * hits beyond reach and turns the normal back to world space. The helpers assume a shape centred
 * on the origin and a unit direction, so a ray parameter is also a distance. A start inside the
 * shape gives no hit.
 */
#include "engine/physics/ray_shapes.hpp"

#include <cmath>
#include <limits>

namespace engine {

namespace {

struct LocalHit {
    btScalar distance;
    btVector3 normal;
};

std::optional<LocalHit> hitBox(const btVector3& half, const btVector3& o, const btVector3& d) {
    btScalar enter = -std::numeric_limits<btScalar>::infinity();
    btScalar leave = std::numeric_limits<btScalar>::infinity();
    int face = -1;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: dividing by zero would give infinities or NaN, so the
        // start must already lie between them.
        if (d[i] == 0) {
            if (std::abs(o[i]) > half[i]) return std::nullopt;
            continue;
        }
        // The face turned toward the ray. With half 1, start -3 and direction 1, near is 2 and far
        // is 4.
        btScalar near = (-std::copysign(half[i], d[i]) - o[i]) / d[i];
        btScalar far = (std::copysign(half[i], d[i]) - o[i]) / d[i];
        if (near > enter) {
            enter = near;
            face = i;
        }
        leave = std::min(leave, far);
    }
    // The latest entry must come before the earliest exit. A negative entry means the ray starts
    // inside or the box lies behind it; face stays -1 for a zero direction.
    if (face < 0 || enter > leave || enter < 0) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[face] = d[face] > 0 ? -1 : 1;
    return LocalHit{enter, normal};
}

// Entry into a sphere about `center`: none for a ray that starts inside.
std::optional<btScalar> enterSphere(const btVector3& center, btScalar radius, const btVector3& o,
                                    const btVector3& d) {
    btVector3 oc = o - center;
    // The quadratic's leading term is 1 because d is a unit vector. Start -3, radius 1: b is -3, c
    // is 8, disc is 1, and t is 2.
    btScalar b = oc.dot(d);
    btScalar c = oc.length2() - radius * radius;
    btScalar disc = b * b - c;
    if (disc < 0) return std::nullopt;
    btScalar t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

btVector3 nearestOnSegment(const btVector3& a, const btVector3& b, const btVector3& p) {
    btVector3 ab = b - a;
    btScalar length2 = ab.length2();
    // Both ends coincide in a capsule of no height; dividing would give NaN.
    if (length2 == 0) return a;
    return a + ab * std::clamp((p - a).dot(ab) / length2, btScalar(0), btScalar(1));
}

// A capsule is a cylinder's side and two end spheres: a ray from outside
// enters it where it first enters one of them.
std::optional<LocalHit> hitCapsule(int axis, btScalar halfHeight, btScalar radius,
                                   const btVector3& o, const btVector3& d) {
    btVector3 a(0, 0, 0), b(0, 0, 0);
    a[axis] = -halfHeight;
    b[axis] = halfHeight;
    // Tested against the whole capsule first: a ray starting in the cylinder but outside an end
    // sphere would otherwise report entering that sphere from within.
    if ((o - nearestOnSegment(a, b, o)).length2() <= radius * radius) return std::nullopt;

    std::optional<btScalar> best;
    auto consider = [&](std::optional<btScalar> t) {
        if (t && (!best || *t < *best)) best = t;
    };
    consider(enterSphere(a, radius, o, d));
    consider(enterSphere(b, radius, o, d));
    // The side: the distance to the axis, without the axis component, reaches the radius.
    btVector3 oFlat = o, dFlat = d;
    oFlat[axis] = 0;
    dFlat[axis] = 0;
    btScalar qa = dFlat.length2();
    // Along the axis the side is not crossed, and the end spheres alone decide.
    if (qa > btScalar(1e-12)) {
        btScalar qb = oFlat.dot(dFlat);
        btScalar disc = qb * qb - qa * (oFlat.length2() - radius * radius);
        if (disc >= 0) {
            btScalar t = (-qb - std::sqrt(disc)) / qa;
            // The quadratic describes an endless cylinder, so a crossing past either end centre is
            // left to the spheres.
            btScalar along = o[axis] + t * d[axis];
            if (t >= 0 && std::abs(along) <= halfHeight) consider(t);
        }
    }
    if (!best) return std::nullopt;
    btVector3 point = o + d * *best;
    return LocalHit{*best, (point - nearestOnSegment(a, b, point)).normalized()};
}

}  // namespace

std::optional<ShapeHit> rayHitShape(const ColliderShape& shape, const btTransform& pose,
                                    const btVector3& origin, const btVector3& direction,
                                    btScalar reach) {
    // In the shape's frame, where the direction keeps its length.
    btVector3 o = pose.invXform(origin);
    // The transpose inverts a pure rotation; a scaled basis would change lengths and make the
    // distance wrong in the world.
    btVector3 d = pose.getBasis().transpose() * direction;
    std::optional<LocalHit> hit;
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            hit = hitBox(btVector3(shape.halfExtents.x, shape.halfExtents.y, shape.halfExtents.z),
                         o, d);
            break;
        case ColliderShape::Kind::Sphere:
            if (auto t = enterSphere(btVector3(0, 0, 0), shape.radius, o, d))
                hit = LocalHit{*t, (o + d * *t).normalized()};
            break;
        case ColliderShape::Kind::Capsule:
            // The height runs between the sphere centres: height 2 and radius 0.5 make a capsule 3
            // long.
            hit = hitCapsule(shape.axis, shape.height / 2, shape.radius, o, d);
            break;
    }
    if (!hit || hit->distance > reach) return std::nullopt;
    return ShapeHit{hit->distance, pose.getBasis() * hit->normal};
}

}  // namespace engine
