#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/class_info.hpp"
#include "engine/core/component.hpp"
#include "engine/core/field_codec_fwd.hpp"

namespace engine {

// The shapes a front end can draw; content names them ("box", "sphere"...).
enum class Shape { Box, Sphere, Cylinder, Capsule, Plane };

std::string_view shapeName(Shape shape);
std::optional<Shape> shapeNamed(std::string_view name);

template <>
struct FieldCodec<Shape> {
    static void read(Shape& out, JsonView j, LoadContext& ctx);
    static void write(Shape v, nlohmann::json& out);
};

// A flat-shaded shape drawn for its object. Headless it is only state, for a
// renderer and for tools that show the scene.
class Visual : public Component {
public:
    static void describe(ClassBuilder<Visual>& c);

    Shape shape = Shape::Box;
    glm::vec3 size{1.f};   // local units, times the object's scale
    glm::vec4 color{1.f};  // RGBA, 0..1
    bool visible = true;
    // Drawn in its own colour, unlit and through any fog: a sign seen from afar.
    bool glow = false;

    glm::vec3 worldSize() const;
    // Whether a renderer draws it now.
    bool drawn() const { return visible && isActiveAndEnabled(); }

    void onEnable() override;
    void onDisable() override;

private:
    friend class Visuals;
    std::size_t slot_ = 0;  // its place in the instance's Visuals while enabled
};

// The enabled Visuals of a game instance, kept as they come and go so that a
// renderer finds them each frame without walking the scene. In no set order.
class Visuals {
public:
    void add(Visual& visual);
    void remove(Visual& visual);
    const std::vector<Visual*>& enabled() const { return visuals_; }

private:
    std::vector<Visual*> visuals_;
};

}  // namespace engine
