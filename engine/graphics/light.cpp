/*
 * Exposes a light's color and intensity as fields and reads its direction from the transform on
 * each call.
 */
#include "engine/graphics/light.hpp"

#include "engine/core/field_codec.hpp"
#include "engine/core/transform.hpp"

namespace engine {

void Light::describe(ClassBuilder<Light>& c) {
    c.field("color", &Light::color).field("intensity", &Light::intensity);
}

glm::vec3 Light::direction() const {
    return transform().forward();
}

}  // namespace engine
