#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace engine {

class SceneTree;

// A view of the scene. Of the enabled cameras, the one with the highest depth
// is the main camera, drawn last, on top.
class Camera : public Component {
public:
    static void describe(ClassBuilder<Camera>& c);

    // Degrees across the screen's shorter side: the vertical view on a wide
    // screen, the horizontal one on an upright screen, so that turning a phone
    // upright turns the view with it instead of narrowing it to a slit.
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    float depth = 0;
    glm::vec4 backgroundColor{0.19f, 0.3f, 0.47f, 1.f};

    static Camera* main(SceneTree& tree);

    // World to view space, left-handed like the engine: +X right, +Y up, +Z ahead.
    glm::mat4 viewMatrix() const;
    // View to clip space for a screen `aspect` (width / height) wide; depth
    // maps to -1 at nearClip and 1 at farClip.
    glm::mat4 projection(float aspect) const;
    // The vertical field of view, in degrees, on a screen `aspect` wide.
    float verticalFieldOfView(float aspect) const;

    void onEnable() override;
    void onDisable() override;
};

// The enabled cameras of a game instance, in the order they were enabled.
class Cameras {
public:
    void add(Camera& camera);
    void remove(Camera& camera);
    // Highest depth; on a tie, the one enabled first. Null without cameras.
    Camera* main() const;
    std::vector<Camera*> enabled() const;

private:
    std::vector<Handle<Camera>> cameras_;
};

}  // namespace engine
