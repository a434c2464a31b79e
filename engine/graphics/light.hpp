#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"

namespace engine {

// A directional light shining along its object's forward axis.
class Light : public Component {
public:
    static void describe(ClassBuilder<Light>& c);

    glm::vec3 color{1.f};  // RGB, 0..1
    float intensity = 1;

    glm::vec3 direction() const;
};

}  // namespace engine
