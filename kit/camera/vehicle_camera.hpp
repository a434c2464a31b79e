#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/handle.hpp"

namespace engine {
class Camera;
}  // namespace engine

namespace kit {

// The camera at the wheel: on the scene's camera object beside the
// PlayerCamera, enabled by the kit while the player drives `target`. View 0
// chases the vehicle; view k sits at views[k-1], an offset in the vehicle's
// heading (right, up, ahead). Every view looks a little ahead of the vehicle.
class VehicleCamera : public engine::Component {
public:
    static void describe(engine::ClassBuilder<VehicleCamera>& c);

    engine::Handle<engine::GameObject> target;  // the vehicle driven; set by the kit
    float distance = 8;
    float height = 3;
    float fieldOfView = 65;
    std::vector<glm::vec3> views;  // the extra views, after the chase view
    int index = 0;                 // 0 chases; k is views[k-1]; out of range chases too

    void awake() override;
    void start() override;
    void lateUpdate() override;

private:
    glm::vec3 offset() const;

    engine::Handle<engine::Camera> camera_;
};

}  // namespace kit
