#pragma once

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/fadeable.hpp"

namespace engine {

// Something a canvas draws in its object's box: a colour, and whether the
// pointer stops on it.
class Graphic : public Component, public Fadeable {
public:
    static void describe(ClassBuilder<Graphic>& c);

    glm::vec4 color{1.f};  // rgba, 0..1
    bool raycastTarget = true;

    float alpha() const override { return color.a; }
    void setAlpha(float alpha) override;

protected:
    Graphic() = default;  // only as an Image or a Text
};

}  // namespace engine
