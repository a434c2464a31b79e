/*
 * Works out world poses from local values by walking up the parents on every call, with nothing
 * cached, so a parent's change shows at once in everything below it. The world setters convert
 * their argument into the parent's space and pass it to the local setters, which enter the
 * transform in the clock's list of changes. That list and each transform's index into it must
 * agree, which both clearing and destruction see to.
 */
#include "engine/core/transform.hpp"

#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/game_object.hpp"

namespace engine {

glm::quat quatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& rotation) {
    float y = 0, x = 0, z = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(rotation), y, x, z);
    auto turn = [](float radians) {
        float d = std::fmod(glm::degrees(radians), 360.f);
        // fmod keeps the sign, so -90 stays -90 and becomes 270 here. Adding 360 to a tiny
        // negative such as -0.000001 rounds to exactly 360 in float, which the next line folds to
        // 0.
        d = d < 0 ? d + 360.f : d;
        return d >= 360.f ? 0.f : d;
    };
    return {turn(x), turn(y), turn(z)};
}

void TransformClock::clearChanged() {
    for (Transform* t : changed_)
        if (t) {
            t->listedAt_ = Transform::kUnlisted;
            t->reshaped_ = false;
        }
    changed_.clear();
}

Transform::~Transform() {
    // The slot is emptied, not erased: transforms listed later hold their own indexes, which an
    // erase would shift.
    if (listedAt_ != kUnlisted) clock_.changed_[listedAt_] = nullptr;
}

glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(rotation_);
}

void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
}

glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), position_) * glm::mat4_cast(rotation_);
    return glm::scale(m, scale_);
}

glm::mat4 Transform::localToWorld() const {
    glm::mat4 m = localMatrix();
    for (GameObject* p = owner_.parent(); p; p = p->parent()) m = p->transform().localMatrix() * m;
    return m;
}

glm::vec3 Transform::position() const {
    GameObject* parent = owner_.parent();
    if (!parent) return position_;
    return glm::vec3(parent->transform().localToWorld() * glm::vec4(position_, 1.f));
}

void Transform::setPosition(const glm::vec3& world) {
    GameObject* parent = owner_.parent();
    setLocalPosition(parent ? parent->transform().inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    glm::quat r = rotation_;
    for (GameObject* p = owner_.parent(); p; p = p->parent()) r = p->transform().rotation_ * r;
    return r;
}

void Transform::setRotation(const glm::quat& world) {
    GameObject* parent = owner_.parent();
    setLocalRotation(parent ? glm::inverse(parent->transform().rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}

void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(quatFromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = scale_;
    for (GameObject* p = owner_.parent(); p; p = p->parent()) s *= p->transform().scale_;
    return s;
}

void Transform::rotate(const glm::vec3& eulerDegrees) {
    setLocalRotation(rotation_ * quatFromEuler(eulerDegrees));
}

void Transform::lookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    glm::vec3 dir = worldTarget - position();
    // A target this close gives no direction, and normalizing a zero vector would yield NaN.
    if (glm::dot(dir, dir) < 1e-12f) return;
    dir = glm::normalize(dir);
    // Looking along the up axis leaves the roll open: keep the object's own.
    glm::vec3 up = worldUp;
    // The first pass tests worldUp, the second whatever replaced it. For an object facing +Z that
    // looks straight up, up and dir are both (0,1,0), so their cross product is zero and forward
    // (0,0,1) takes over, which the second pass keeps.
    for (glm::vec3 fallback : {forward(), this->up()}) {
        glm::vec3 side = glm::cross(up, dir);
        if (glm::dot(side, side) < 1e-4f) up = fallback;  // glm needs a clear side axis
    }
    // Forward is +Z, as everywhere in the engine.
    setRotation(glm::quatLookAtLH(dir, up));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}

// The far corner is read first, as it depends on both fields about to change. With the default
// pivot 0.5, size 100 and position 0, a new minimum of -30 gives size 80 and position 10, and the
// maximum stays at 50.
void RectTransform::setOffsetMin(const glm::vec2& v) {
    glm::vec2 max = offsetMax();
    sizeDelta = max - v;
    anchoredPosition = v + sizeDelta * pivot;
}

void RectTransform::setOffsetMax(const glm::vec2& v) {
    glm::vec2 min = offsetMin();
    sizeDelta = v - min;
    anchoredPosition = min + sizeDelta * pivot;
}

}  // namespace engine
