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
// chases the vehicle, as far behind and as high above as the vehicle is
// longer and taller than a car; the input's look swings it round for a
// moment. View k sits at views[k-1], an offset in the vehicle's heading
// (right, up, ahead). Every view looks a little ahead of the vehicle, and the
// chase view is pulled in by what stands between it and the vehicle.
class VehicleCamera : public engine::Component {
public:
    static void describe(engine::ClassBuilder<VehicleCamera>& c);

    engine::Handle<engine::GameObject> target;  // the vehicle driven; set by the kit
    float distance = 8;                         // behind a car's middle
    float height = 3;
    float fieldOfView = 65;
    std::vector<glm::vec3> views;  // the extra views, after the chase view
    int index = 0;                 // 0 chases; k is views[k-1]; out of range chases too

    void awake() override;
    void start() override;
    void onEnable() override { orbit_ = 0; }
    void lateUpdate() override;

private:
    bool chasing() const;
    // How much longer (z) and taller (y) than a car the vehicle's body is, halved.
    glm::vec3 beyondACar(const engine::GameObject& vehicle) const;

    engine::Handle<engine::Camera> camera_;
    float orbit_ = 0;  // degrees the look swung the chase view round
};

}  // namespace kit
