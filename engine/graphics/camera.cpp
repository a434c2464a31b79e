/*
 * Turns a camera's transform and lens fields into view and projection matrices, and picks the main
 * camera of a game instance. Enabling a camera adds it to the Cameras service and disabling
 * removes it, so main() weighs just the listed ones. The list holds handles: dead ones are skipped
 * on reading and dropped at the next add or remove.
 */
#include "engine/graphics/camera.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/field_codec.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void Camera::describe(ClassBuilder<Camera>& c) {
    c.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip)
        .field("depth", &Camera::depth)
        .field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main(SceneTree& tree) {
    return tree.service<Cameras>().main();
}

glm::mat4 Camera::viewMatrix() const {
    glm::vec3 eye = transform().position();
    glm::quat rotation = transform().rotation();
    return glm::lookAtLH(eye, eye + rotation * glm::vec3(0, 0, 1), rotation * glm::vec3(0, 1, 0));
}

glm::mat4 Camera::projection(float aspect) const {
    return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView(aspect)), aspect, nearClip,
                                 farClip);
}

float Camera::verticalFieldOfView(float aspect) const {
    // Written as a negation so that NaN, like zero or a negative aspect, returns here before the
    // division.
    if (!(aspect > 0.f) || aspect >= 1.f) return fieldOfView;
    // With 60 degrees across and aspect 0.5, tan(30°) = 0.577 doubles to 1.155, giving about 98
    // degrees vertically.
    float across = std::tan(glm::radians(fieldOfView) / 2.f);
    return glm::degrees(2.f * std::atan(across / aspect));
}

void Camera::onEnable() {
    tree().service<Cameras>().add(*this);
}
void Camera::onDisable() {
    tree().service<Cameras>().remove(*this);
}

void Cameras::add(Camera& camera) {
    // Keeps a camera listed once; adding it again moves it to the end, behind others of equal
    // depth.
    remove(camera);
    cameras_.emplace_back(&camera);
}

void Cameras::remove(Camera& camera) {
    std::erase_if(cameras_, [&](const Handle<Camera>& h) { return !h || h.get() == &camera; });
}

Camera* Cameras::main() const {
    Camera* best = nullptr;
    for (const auto& h : cameras_)
        if (Camera* c = h.get(); c && (!best || c->depth > best->depth)) best = c;
    return best;
}

std::vector<Camera*> Cameras::enabled() const {
    std::vector<Camera*> list;
    for (const auto& h : cameras_)
        if (Camera* c = h.get()) list.push_back(c);
    return list;
}

}  // namespace engine
