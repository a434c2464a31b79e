#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace kit {

// A character that falls flat on his back while his animator plays the dead
// state, over its length, and stands up again if another state follows.
class Falls : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Falls>& c);

    float lyingHeight = 0.2f;  // his origin above the ground once down

    void start() override;
    void lateUpdate() override;

private:
    glm::vec3 standing_{0.f};
    glm::quat upright_{1.f, 0.f, 0.f, 0.f};
    bool down_ = false;
};

}  // namespace kit
